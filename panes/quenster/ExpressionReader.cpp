/*
 * Turns pasted text into a flat list of tokens for the calculator to replay. readExpression drives
 * a Scanner, which holds the text and a read position. Before each token it skips blanks, and it
 * tracks how many parentheses are open and whether an operand is due next. A plus or minus sign
 * directly in front of digits, where an operand is due, belongs to the number, so "3*-2" reads as
 * 3, ×, -2. Any character out of place ends the read with nullopt rather than a partial
 * expression.
 */
#include "ExpressionReader.h"

namespace 普通计算 {

namespace {

struct OperatorSign {
    char16_t sign;
    Op op;
};

// The ASCII, fullwidth and mathematical forms of each sign map to the same Op. The lookup is by a
// single character, so "3**2" fails at the second "*", where an operand is due.
const OperatorSign kOperators[] = {
    {u'+', Op::Add},      {u'＋', Op::Add},
    {u'-', Op::Subtract}, {u'−', Op::Subtract}, {u'－', Op::Subtract},
    {u'*', Op::Multiply}, {u'×', Op::Multiply}, {u'＊', Op::Multiply},
    {u'/', Op::Divide},   {u'÷', Op::Divide},   {u'／', Op::Divide},
    {u'^', Op::Power},    {u'＾', Op::Power},
};

std::optional<Op> operatorOf(QChar c)
{
    for (const OperatorSign &o : kOperators)
        if (c == o.sign)
            return o.op;
    return std::nullopt;
}

bool isOpen(QChar c)
{
    return c == u'(' || c == u'（';
}

bool isClose(QChar c)
{
    return c == u')' || c == u'）';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isNumberChar(QChar c)
{
    return isDigit(c) || c == u'.' || c == u',';
}

class Scanner {
public:
    explicit Scanner(QStringView text) : text_(text) {}

    void skipBlanks()
    {
        while (at_ < text_.size() && text_[at_].isSpace())
            ++at_;
    }
    bool atEnd() const { return at_ >= text_.size(); }
    // A null QChar at the end lets callers test the next character without a bounds check; none of
    // the tests in this file match it.
    QChar peek() const { return atEnd() ? QChar() : text_[at_]; }
    void advance() { ++at_; }

    // An optional sign, digits with points and commas, an optional exponent.
    std::optional<panekit::Number> number()
    {
        QString literal;
        // Plus and minus in any form listed in kOperators become a plain ASCII sign before the
        // literal goes to readNumber.
        if (const auto op = operatorOf(peek()); op == Op::Add || op == Op::Subtract) {
            literal += op == Op::Add ? u'+' : u'-';
            advance();
        }
        const qsizetype start = at_;
        while (!atEnd() && isNumberChar(peek()))
            advance();
        // A sign with no digits after it fails, so "-(1)" gives nullopt rather than the negation
        // of a group.
        if (at_ == start)
            return std::nullopt;
        // An "e" counts as an exponent only when digits follow it. Otherwise it stays unread, and
        // readExpression rejects it as an unknown character, so "2e" fails as a whole.
        if ((peek() == u'e' || peek() == u'E') && exponentFollows()) {
            advance();
            if (peek() == u'+' || peek() == u'-')
                advance();
            while (isDigit(peek()))
                advance();
        }
        literal += text_.sliced(start, at_ - start);
        return panekit::readNumber(literal);
    }

private:
    // "e" then digits, or a sign and digits.
    bool exponentFollows() const
    {
        // Looks ahead without moving at_, so a failed check leaves the position on the "e".
        qsizetype next = at_ + 1;
        if (next < text_.size() && (text_[next] == u'+' || text_[next] == u'-'))
            ++next;
        return next < text_.size() && isDigit(text_[next]);
    }

    QStringView text_;
    qsizetype at_ = 0;
};

} // namespace

// Operands (a number, or "(" before one) and operators take turns; ")"
// closes an open "(" after an operand.
std::optional<Expression> readExpression(QStringView text)
{
    // The length limit is checked before any scanning is done.
    if (text.size() > kLongestPaste)
        return std::nullopt;
    Scanner in(text);
    Expression e;
    int depth = 0;
    bool operandDue = true;
    for (in.skipBlanks(); !in.atEnd(); in.skipBlanks()) {
        const QChar c = in.peek();
        // "(" is taken only where an operand is due, so "2(3)" fails at the "(" instead of
        // multiplying.
        if (operandDue && isOpen(c)) {
            // Depth counts parentheses open at the same time: the 101st nested "(" fails, while
            // any number of groups side by side pass.
            if (++depth > kDeepestNesting)
                return std::nullopt;
            in.advance();
            e.tokens.push_back({Token::Kind::Open, Op::Add, {}});
        } else if (operandDue) {
            const auto n = in.number();
            if (!n)
                return std::nullopt;
            e.tokens.push_back({Token::Kind::Number, Op::Add, *n});
            operandDue = false;
        } else if (isClose(c)) {
            // ")" needs an operand before it and a "(" still open. Groups left open are no error:
            // depth need not be zero at "=" or at the end.
            if (depth-- == 0)
                return std::nullopt;
            in.advance();
            e.tokens.push_back({Token::Kind::Close, Op::Add, {}});
        } else if (c == u'=') {
            in.advance();
            in.skipBlanks();
            e.equals = true;
            return in.atEnd() ? std::optional(e) : std::nullopt;
        } else if (const auto op = operatorOf(c)) {
            in.advance();
            e.tokens.push_back({Token::Kind::Operator, *op, {}});
            operandDue = true;
        } else {
            return std::nullopt;
        }
    }
    // Empty or blank text, and text that ends in an operator or "(", still wants an operand and
    // fails.
    return operandDue ? std::nullopt : std::optional(e);
}

} // namespace 普通计算
