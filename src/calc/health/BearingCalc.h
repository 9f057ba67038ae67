#pragma once
// Character score by name: a joke score from 0 to 99 computed from the
// character codes of a name, with a teasing verdict; a few names always get
// 100. Plain functions of the name as typed (never trimmed).
#include "calc/Calculation.h"

#include <QString>
#include <QStringView>

namespace 人品计算 {

// Field indexes of Text_Bearing_Value.
enum Field : int { Name = 0, Result = 1 };

using calc::Outcome;

// Names that always score 100, compared with the whole name exactly.
extern const QStringView BearingTopNames[5];

// "人品评分: " and the score, CR LF twice, "人品结论:" and the verdict.
QString BearingScoreText(QStringView name);

// "计算": the result text written into Result, or a message for an empty name.
Outcome WorkOutBearing(const QString &name);

} // namespace 人品计算
