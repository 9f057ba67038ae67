#pragma once
// Thousands separators in every number of a display line or history line:
// "12345.678 × 1000 = 12345678" → "12,345.678 × 1,000 = 12,345,678". Only
// integer parts are grouped: decimals and exponents ("1.5e+9999") stay.
#include <QString>

namespace 普通计算 {

QString withDigitGroups(const QString &line);

} // namespace 普通计算
