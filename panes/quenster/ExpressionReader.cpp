#include "ExpressionReader.h"

namespace 普通计算 {

namespace {

struct OperatorSign {
    char16_t sign;
    Operator op;
};

const OperatorSign kOperators[] = {
    {u'+', Operator::Add},      {u'＋', Operator::Add},
    {u'-', Operator::Subtract}, {u'−', Operator::Subtract}, {u'－', Operator::Subtract},
    {u'*', Operator::Multiply}, {u'×', Operator::Multiply}, {u'＊', Operator::Multiply},
    {u'/', Operator::Divide},   {u'÷', Operator::Divide},   {u'／', Operator::Divide},
};

std::optional<Operator> operatorOf(QChar c)
{
    for (const OperatorSign &o : kOperators)
        if (c == o.sign)
            return o.op;
    return std::nullopt;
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
    QChar peek() const { return atEnd() ? QChar() : text_[at_]; }
    void advance() { ++at_; }

    // An optional sign, digits with points and commas, an optional exponent.
    std::optional<panekit::Number> number()
    {
        QString literal;
        if (const auto op = operatorOf(peek()); op == Operator::Add || op == Operator::Subtract) {
            literal += op == Operator::Add ? u'+' : u'-';
            advance();
        }
        const qsizetype start = at_;
        while (!atEnd() && isNumberChar(peek()))
            advance();
        if (at_ == start)
            return std::nullopt;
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
        qsizetype next = at_ + 1;
        if (next < text_.size() && (text_[next] == u'+' || text_[next] == u'-'))
            ++next;
        return next < text_.size() && isDigit(text_[next]);
    }

    QStringView text_;
    qsizetype at_ = 0;
};

} // namespace

std::optional<Expression> readExpression(QStringView text)
{
    if (text.size() > kLongestPaste)
        return std::nullopt;
    Scanner in(text);
    in.skipBlanks();
    const auto first = in.number();
    if (!first)
        return std::nullopt;
    Expression e{*first, {}, false};
    for (in.skipBlanks(); !in.atEnd(); in.skipBlanks()) {
        if (in.peek() == u'=') {
            in.advance();
            in.skipBlanks();
            e.equals = true;
            return in.atEnd() ? std::optional(e) : std::nullopt;
        }
        const auto op = operatorOf(in.peek());
        if (!op)
            return std::nullopt;
        in.advance();
        in.skipBlanks();
        const auto operand = in.number();
        if (!operand)
            return std::nullopt;
        e.rest.emplace_back(*op, *operand);
    }
    return e;
}

} // namespace 普通计算
