#pragma once
// Body mass index: the index and the healthy weight range for a height, as a
// short report with two emphasised passages. Plain functions of the panel's
// field texts.
#include "calc/Calculation.h"

#include <QString>
#include <array>
#include <variant>

namespace 身体质量指数计算 {

// Field indexes of Text_Body_Value.
enum Field : int { Age = 0, Height = 1, Weight = 2 };

using calc::Texts;

// A stretch of the report, in characters from 0, as a selection of the view.
struct Span {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const Span &, const Span &) = default;
};

struct Report {
    QString text;              // lines end in CR LF; the last has none
    std::array<Span, 2> bold;  // the index line, the healthy weight range
    friend bool operator==(const Report &, const Report &) = default;
};

// One message, or the report.
using BodyOutcome = std::variant<QString, Report>;

// The message of the first field, in the order age, height, weight, whose
// leading number lies outside its range; empty when all are inside.
QString ValidateBody(const Texts &texts);

// "计算": the report for valid fields, else ValidateBody's message.
BodyOutcome WorkOutBody(const Texts &texts);

} // namespace 身体质量指数计算
