#pragma once
// A line of the history as kept between runs, plain UTF-8 text a person can
// read: the line as the history shows it without digit groups, "1 + 2 × 3 =
// 7"; where the result shown is rounded, a tab and the exact result follow,
// as a fraction ("1 ÷ 3 = 0.33333333333333333333333333333333<tab>1/3") or,
// when that would be longer than kLongestExact, to kWorkingDigits
// significant digits.
#include "Calculator.h"

namespace 普通计算 {

constexpr qsizetype kLongestExact = 1200;

QString keptLineOf(const Calculation &c);
// The calculation a kept line holds; nullopt for a line not in that form.
std::optional<Calculation> calculationOf(QStringView line);

} // namespace 普通计算
