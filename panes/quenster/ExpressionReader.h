#pragma once
// Reads a pasted text as a number or a whole expression: "12.5", "1,234",
// "1 + 2 × 3", "3*-2/4", "1.5e+40 − 7 =". Numbers as panekit::readNumber reads
// them, each with an optional sign; between them + - − × * ÷ /; blanks
// anywhere between; an optional "=" at the end.
#include "kit/ExactNumber.h"

#include <optional>
#include <vector>

namespace 普通计算 {

using panekit::Operator;

struct Expression {
    panekit::Number first;
    std::vector<std::pair<Operator, panekit::Number>> rest;
    bool equals = false; // ends in "="
};

// Longer texts are not read.
constexpr qsizetype kLongestPaste = 10000;

// nullopt for anything else, and for a number out of range.
std::optional<Expression> readExpression(QStringView text);

} // namespace 普通计算
