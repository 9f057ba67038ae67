#include "Calculator.h"

namespace 普通计算 {

using panekit::apply;
using panekit::checked;
using panekit::Failure;
using panekit::Number;
using panekit::symbolOf;
using panekit::typedValue;

const QString kInvalidInput = QStringLiteral("无效输入");

namespace {

int precedence(Operator op)
{
    return op == Operator::Multiply || op == Operator::Divide ? 2 : 1;
}

// Combines the last two operands with the last operator.
void reduceLast(std::vector<Number> &operands, std::vector<Operator> &operators)
{
    const Number b = operands.back();
    operands.pop_back();
    operands.back() = apply(operands.back(), operators.back(), b);
    operators.pop_back();
}

} // namespace

Key digitKey(int digit)
{
    return Key(int(Key::Digit0) + digit);
}

// A change kept only when nothing failed (panekit::attempt); a calculation
// it finished goes to the history.
template <class Change>
bool Calculator::attempt(Change change)
{
    if (!panekit::attempt(state_, message_, change))
        return false;
    if (state_.done) {
        addToHistory(*state_.done);
        state_.done.reset();
    }
    return true;
}

void Calculator::press(Key key)
{
    attempt([key](State &s) {
        if (const std::optional<Operator> op = panekit::operatorOf(key))
            return takeOperator(s, *op);
        switch (key) {
        case Key::Equals: return equals(s);
        case Key::Percent: case Key::Negate: case Key::Reciprocal: case Key::Square: case Key::Root:
            return transform(s, key);
        case Key::Clear: case Key::ClearEntry: case Key::Backspace:
            return erase(s, key);
        case Key::MemoryClear: case Key::MemoryRecall: case Key::MemoryStore: case Key::MemoryAdd:
        case Key::MemorySubtract:
            return memory(s, key);
        default:
            return type(s, key);
        }
    });
}

bool Calculator::paste(QStringView text)
{
    const std::optional<Expression> e = readExpression(text);
    if (!e) {
        message_ = kInvalidInput;
        return false;
    }
    return attempt([&e](State &s) {
        setEntryValue(s, e->first);
        for (const auto &[op, operand] : e->rest) {
            takeOperator(s, op);
            setEntryValue(s, operand);
        }
        if (e->equals)
            equals(s);
    });
}

void Calculator::recall(int row)
{
    if (row < 0 || row >= int(history_.size()))
        return;
    const Number result = history_[size_t(row)].result;
    attempt([&result](State &s) { setEntryValue(s, result); });
}

QString Calculator::expressionLine() const
{
    return lineOf(state_);
}

QString Calculator::resultLine() const
{
    return message_.isEmpty() ? valueText() : message_;
}

QString Calculator::valueText() const
{
    const Entry &e = state_.entry;
    if (e.kind == Entry::Kind::Typed)
        return e.typed.isEmpty() ? QStringLiteral("0") : e.typed;
    return panekit::numberText(shownValue(state_));
}

void Calculator::addToHistory(const Calculation &c)
{
    history_.push_front(c);
    ++calculationCount_;
    if (history_.size() > size_t(kHistorySize))
        history_.pop_back();
}

QString Calculator::lineOf(const State &s)
{
    const QString tokens = s.shown.join(u' ');
    return s.clipped ? QStringLiteral("… ") + tokens : tokens;
}

Number Calculator::shownValue(const State &s)
{
    switch (s.entry.kind) {
    case Entry::Kind::Typed: return typedValue(s.entry.typed);
    case Entry::Kind::Value: return s.entry.value;
    case Entry::Kind::None: break;
    }
    return s.operands.back();
}

// A digit or the point.
void Calculator::type(State &s, Key key)
{
    if (s.finished)
        startNew(s);
    if (s.entry.kind != Entry::Kind::Typed)
        s.entry = Entry{};
    if (key == Key::Point)
        panekit::typePoint(s.entry.typed);
    else
        panekit::typeDigit(s.entry.typed, QChar(u'0' + (int(key) - int(Key::Digit0))), kEntryDigits);
}

// a + b × c then + reduces b × c and then a + (b × c) before taking "+".
void Calculator::takeOperator(State &s, Operator op)
{
    Number v;
    if (s.entry.kind == Entry::Kind::None) { // an operator replaces the one before
        v = s.operands.back();
        s.operands.pop_back();
        s.operators.pop_back();
        s.shown.back() = symbolOf(op);
    } else {
        v = shownValue(s);
        if (s.finished) {
            s.shown.clear();
            s.clipped = false;
        }
        show(s, {panekit::numberText(v), symbolOf(op)});
    }
    s.operands.push_back(v);
    while (!s.operators.empty() && precedence(s.operators.back()) >= precedence(op))
        reduceLast(s.operands, s.operators);
    s.operators.push_back(op);
    s.entry.kind = Entry::Kind::None;
    s.finished = false;
}

void Calculator::equals(State &s)
{
    if (s.finished && s.repeat) { // 7 = → 7 × 3
        const auto [op, operand] = *s.repeat;
        const Number before = s.entry.value;
        const Number result = apply(before, op, operand);
        s.shown = {panekit::numberText(before), symbolOf(op), panekit::numberText(operand), QStringLiteral("=")};
        s.clipped = false;
        s.entry = {Entry::Kind::Value, {}, result};
        s.done = Calculation{s.shown.join(u' ') + u' ' + panekit::numberText(result), result};
        return;
    }
    const Number v = shownValue(s);
    if (s.operators.empty()) { // nothing to calculate: "5 ="
        s.shown = {panekit::numberText(v), QStringLiteral("=")};
        s.clipped = false;
        s.entry = {Entry::Kind::Value, {}, v};
        s.finished = true;
        return;
    }
    show(s, {panekit::numberText(v), QStringLiteral("=")});
    s.repeat = std::pair(s.operators.back(), v);
    s.operands.push_back(v);
    while (!s.operators.empty())
        reduceLast(s.operands, s.operators);
    const Number result = s.operands.back();
    s.operands.clear();
    s.entry = {Entry::Kind::Value, {}, result};
    s.finished = true;
    s.done = Calculation{lineOf(s) + u' ' + panekit::numberText(result), result};
}

// %, ±, 1/x, x², √ on the value shown.
void Calculator::transform(State &s, Key key)
{
    if (key == Key::Negate && s.entry.kind == Entry::Kind::Typed && !s.entry.typed.isEmpty()) {
        panekit::flipSign(s.entry.typed);
        return;
    }
    const Number x = shownValue(s);
    Number y;
    switch (key) {
    case Key::Percent: {
        const bool ofBase = !s.finished && !s.operators.empty()
            && (s.operators.back() == Operator::Add || s.operators.back() == Operator::Subtract);
        const Number base = ofBase ? s.operands.back() : Number(1);
        y = checked(base * x / 100);
        break;
    }
    case Key::Negate: y = -x; break;
    case Key::Reciprocal: y = apply(Number(1), Operator::Divide, x); break;
    case Key::Square: y = checked(x * x); break;
    default: { // Root
        const auto root = panekit::squareRoot(x);
        if (!root)
            throw Failure{kInvalidInput};
        y = *root;
    }
    }
    setEntryValue(s, y);
}

// C, CE, ⌫.
void Calculator::erase(State &s, Key key)
{
    if (key == Key::Clear || (key == Key::ClearEntry && s.finished)) {
        const auto memory = s.memory;
        s = State{};
        s.memory = memory;
    } else if (key == Key::ClearEntry) {
        s.entry = Entry{};
    } else if (s.entry.kind == Entry::Kind::Typed) { // Backspace
        panekit::eraseLast(s.entry.typed);
    }
}

void Calculator::memory(State &s, Key key)
{
    if (key == Key::MemoryClear) {
        s.memory.reset();
        return;
    }
    if (key == Key::MemoryRecall) {
        if (s.memory)
            setEntryValue(s, *s.memory);
        return;
    }
    const Number v = shownValue(s);
    const Number held = s.memory.value_or(Number(0));
    switch (key) {
    case Key::MemoryStore: s.memory = v; break;
    case Key::MemoryAdd: s.memory = checked(held + v); break;
    default: s.memory = checked(held - v); break; // MemorySubtract
    }
    if (s.entry.kind == Entry::Kind::Typed) // typing ends here
        s.entry = {Entry::Kind::Value, {}, v};
}

// After "=", a new entry begins a new expression.
void Calculator::startNew(State &s)
{
    s.shown.clear();
    s.clipped = false;
    s.finished = false;
}

void Calculator::setEntryValue(State &s, const Number &v)
{
    if (s.finished)
        startNew(s);
    s.entry = {Entry::Kind::Value, {}, v};
}

// Adds to the upper line; past kShownTokens the oldest number and sign go.
void Calculator::show(State &s, const QStringList &tokens)
{
    s.shown << tokens;
    while (s.shown.size() > kShownTokens) {
        s.shown.remove(0, 2);
        s.clipped = true;
    }
}

} // namespace 普通计算
