#pragma once
// Reads a pasted text as a number or a whole expression: "12.5", "1,234",
// "1 + 2 × 3", "3*-2/4", "(1 + 2) × 3", "2^10", "1.5e+40 − 7 =". Numbers as
// panekit::readNumber reads them, each with an optional sign; between them
// + - − × * ÷ / ^; parentheses around any part, nested kDeepestNesting deep
// at most, those left open closed by "=" or left waiting; blanks anywhere
// between; an optional "=" at the end.
#include "Operators.h"

#include <optional>
#include <vector>

namespace 普通计算 {

struct Token {
    enum class Kind { Number, Operator, Open, Close };
    Kind kind;
    Op op = Op::Add;        // an Operator's
    panekit::Number number; // a Number's
};

struct Expression {
    std::vector<Token> tokens; // an operand first and last, an operator between
    bool equals = false;       // ends in "="
};

// Longer texts are not read.
constexpr qsizetype kLongestPaste = 10000;
// Parentheses open at once, at most.
constexpr int kDeepestNesting = 100;

// nullopt for anything else, and for a number out of range.
std::optional<Expression> readExpression(QStringView text);

} // namespace 普通计算
