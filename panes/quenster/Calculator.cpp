/*
 * Runs a key-driven calculator with operator precedence and parentheses. Its Work holds operand
 * and waiting-operator stacks, the current entry, and the tokens shown on the expression line.
 * Every key, paste and recall goes through attempt, which keeps a change only when nothing failed;
 * it then moves a finished calculation into the history and records the earlier Work for undo.
 * Operators are reduced in stack order: a new operator first works out the waiting operators that
 * goesFirst puts before it, and an open-parenthesis marker stops that reduction.
 */
#include "Calculator.h"

#include <algorithm>

namespace 普通计算 {

using panekit::checked;
using panekit::Failure;
using panekit::Number;
using panekit::numberText;
using panekit::typedValue;

namespace {

const QString kOpenSign = QStringLiteral("(");
const QString kCloseSign = QStringLiteral(")");
const QString kEqualsSign = QStringLiteral("=");

std::optional<Op> operatorOf(Key key)
{
    switch (key) {
    case Key::Add: return Op::Add;
    case Key::Subtract: return Op::Subtract;
    case Key::Multiply: return Op::Multiply;
    case Key::Divide: return Op::Divide;
    case Key::Power: return Op::Power;
    default: return std::nullopt;
    }
}

bool isMemoryKey(Key key)
{
    // This range test holds only while the memory keys run in one block in Key, from MemoryClear
    // to MemorySubtract.
    return key >= Key::MemoryClear && key <= Key::MemorySubtract;
}

} // namespace

Key digitKey(int digit)
{
    // The digit keys are taken to follow Digit0 in order: digitKey(7) is Digit0 plus 7.
    return Key(int(Key::Digit0) + digit);
}

// A change kept only when nothing failed (panekit::attempt); a calculation
// it finished goes to the history, and what it changed can be undone.
template <class Change>
bool Calculator::attempt(Change change, Undoable undoable)
{
    // The Work before the change, to compare with the result and to push for undo.
    const Work before = state_.work;
    if (!panekit::attempt(state_, message_, change))
        return false;
    // Only equals sets done. Resetting it after it goes to the history keeps the next change from
    // adding it a second time.
    if (state_.done) {
        addToHistory(*state_.done);
        state_.done.reset();
    }
    // Memory keys and changes that leave Work equal push nothing. A new undo step empties the redo
    // stack, and only the last kUndoSteps steps are kept, the oldest dropped first.
    if (undoable == Undoable::Yes && !(state_.work == before)) {
        undo_.push_back(before);
        if (undo_.size() > size_t(kUndoSteps))
            undo_.pop_front();
        redo_.clear();
    }
    return true;
}

void Calculator::press(Key key)
{
    // Memory keys are never undo steps, even when they turn a typed entry into a value.
    const Undoable undoable = isMemoryKey(key) ? Undoable::No : Undoable::Yes;
    attempt([key](State &s) {
        Work &w = s.work;
        if (const std::optional<Op> op = operatorOf(key))
            return takeOperator(w, *op);
        switch (key) {
        case Key::Equals: return equals(s);
        case Key::Open: open(w); return;
        case Key::Close: close(w); return;
        case Key::Percent: case Key::Negate: case Key::Reciprocal: case Key::Square: case Key::Root:
            return transform(w, key);
        case Key::Clear: case Key::ClearEntry: case Key::Backspace:
            return erase(w, key);
        case Key::MemoryClear: case Key::MemoryRecall: case Key::MemoryStore: case Key::MemoryAdd:
        case Key::MemorySubtract:
            return memory(s, key);
        default:
            // The keys left here are the digits and the point.
            return type(w, key);
        }
    }, undoable);
}

bool Calculator::paste(QStringView text)
{
    // The whole text is parsed before anything changes. Text that cannot be read sets the message
    // and leaves the state alone.
    const std::optional<Expression> e = readExpression(text);
    if (!e) {
        message_ = kInvalidInput;
        return false;
    }
    // The tokens replay as keys inside one change. A Failure anywhere drops the whole paste, and a
    // paste that succeeds undoes as one step.
    return attempt([&e](State &s) {
        for (const Token &t : e->tokens) {
            switch (t.kind) {
            case Token::Kind::Number: setEntryValue(s.work, t.number); break;
            case Token::Kind::Operator: takeOperator(s.work, t.op); break;
            case Token::Kind::Open:
                if (!open(s.work)) // too deep with what was open before
                    throw Failure{kInvalidInput};
                break;
            // A close with nothing open is ignored here, just as it is from the key.
            case Token::Kind::Close: close(s.work); break;
            }
        }
        if (e->equals)
            equals(s);
    });
}

void Calculator::recall(int row)
{
    // Rows out of range are ignored. Row 0 is the newest calculation, because the history adds at
    // the front.
    if (row < 0 || row >= int(history_.size()))
        return;
    const Number result = history_[size_t(row)].result;
    attempt([&result](State &s) { setEntryValue(s.work, result); });
}

bool Calculator::undo()
{
    if (undo_.empty())
        return false;
    // Undo and redo swap whole Work values between the two stacks and leave memory and history
    // untouched. Clearing the message lets the value show again.
    redo_.push_back(std::move(state_.work));
    state_.work = std::move(undo_.back());
    undo_.pop_back();
    message_.clear();
    return true;
}

bool Calculator::redo()
{
    if (redo_.empty())
        return false;
    undo_.push_back(std::move(state_.work));
    state_.work = std::move(redo_.back());
    redo_.pop_back();
    message_.clear();
    return true;
}

QString Calculator::expressionLine() const
{
    return lineOf(state_.work);
}

QString Calculator::resultLine() const
{
    // A message that is not empty takes the place of the value.
    return message_.isEmpty() ? valueText() : message_;
}

QString Calculator::valueText() const
{
    const Entry &e = state_.work.entry;
    if (e.kind == Entry::Kind::Typed)
        return e.typed.isEmpty() ? QStringLiteral("0") : e.typed;
    return numberText(shownValue(state_.work));
}

void Calculator::restoreHistory(std::deque<Calculation> history)
{
    // A history longer than kHistorySize keeps its first entries, which are the newest.
    history.resize(std::min(history.size(), size_t(kHistorySize)));
    history_ = std::move(history);
}

void Calculator::addToHistory(const Calculation &c)
{
    history_.push_front(c);
    // calculationCount_ counts every calculation added, including those that later fall off the
    // history.
    ++calculationCount_;
    if (history_.size() > size_t(kHistorySize))
        history_.pop_back();
}

// Tokens between blanks, but none inside parentheses: "(1 + 2) × 3 =".
QString Calculator::lineOf(const Work &w)
{
    QString line = w.clipped ? QStringLiteral("…") : QString();
    QStringView before = line;
    for (const QString &token : w.shown) {
        // No blank goes after "(" or before ")": the tokens (, 1, +, 2, ) and × give "(1 + 2) ×".
        if (!line.isEmpty() && before != kOpenSign && token != kCloseSign)
            line += u' ';
        line += token;
        before = token;
    }
    return line;
}

Number Calculator::shownValue(const Work &w)
{
    switch (w.entry.kind) {
    case Entry::Kind::Typed: return typedValue(w.entry.typed);
    case Entry::Kind::Value: case Entry::Kind::Group: return w.entry.value;
    case Entry::Kind::None: break;
    }
    // With no entry, just after an operator, the shown value is the last operand pushed.
    return w.operands.back();
}

int Calculator::depthOf(const Work &w)
{
    return int(std::count_if(w.waiting.begin(), w.waiting.end(), [](const Waiting &x) { return x.open; }));
}

// A digit or the point.
void Calculator::type(Work &w, Key key)
{
    beginOperand(w);
    // A value or group entry is replaced, so typing after a result or a recalled value starts a
    // new number.
    if (w.entry.kind != Entry::Kind::Typed)
        w.entry = Entry{};
    if (key == Key::Point)
        panekit::typePoint(w.entry.typed);
    else
        panekit::typeDigit(w.entry.typed, QChar(u'0' + (int(key) - int(Key::Digit0))), kEntryDigits);
}

// a + b × c then + works out b × c and then a + (b × c) before taking "+";
// an open parenthesis holds back what is before it.
void Calculator::takeOperator(Work &w, Op op)
{
    Number v;
    // Two operators in a row take back the last operand and operator and replace the last symbol
    // shown, so "2 +" then × shows "2 ×".
    if (w.entry.kind == Entry::Kind::None) { // an operator replaces the one before
        v = w.operands.back();
        w.operands.pop_back();
        w.waiting.pop_back();
        w.shown.back() = symbolOf(op);
    } else {
        v = shownValue(w);
        // After "=" the result starts a new line: a result of 5 followed by + shows "5 +".
        if (w.finished) {
            w.shown.clear();
            w.clipped = false;
        }
        if (w.entry.kind != Entry::Kind::Group) // a closed parenthesis shows already
            show(w, numberText(v));
        show(w, symbolOf(op));
    }
    w.operands.push_back(v);
    // For 2 + 3 × 4 followed by +, the operands are 2, 3 and 4 with + and × waiting. The new +
    // works out × to get 12, then + to get 14, and leaves 14 with + waiting.
    while (!w.waiting.empty() && !w.waiting.back().open && goesFirst(w.waiting.back().op, op))
        reduceLast(w);
    w.waiting.push_back({false, op});
    // With no entry, the next digit begins an operand and another operator replaces this one.
    w.entry = {Entry::Kind::None, {}, {}};
    w.finished = false;
}

// "(": after a number shown, it multiplies it. Whether it opened.
bool Calculator::open(Work &w)
{
    // Past kDeepestNesting the "(" is refused. From the key it then does nothing, while paste
    // turns the refusal into a failure.
    if (depthOf(w) >= kDeepestNesting)
        return false;
    const Entry &e = w.entry;
    // After "=", "(" starts a new line instead of multiplying the result.
    if (w.finished)
        startNew(w);
    else if (e.kind == Entry::Kind::Value || e.kind == Entry::Kind::Group
             || (e.kind == Entry::Kind::Typed && !e.typed.isEmpty()))
        takeOperator(w, Op::Multiply);
    // This open marker on the waiting stack is what stops the reductions in takeOperator, close
    // and equals.
    w.waiting.push_back({true});
    show(w, kOpenSign);
    w.entry = Entry{};
    return true;
}

// ")": works out the innermost open parenthesis, whose value becomes the
// entry. Whether one was open.
bool Calculator::close(Work &w)
{
    if (depthOf(w) == 0)
        return false;
    const Number v = shownValue(w);
    if (w.entry.kind != Entry::Kind::Group)
        show(w, numberText(v));
    show(w, kCloseSign);
    w.operands.push_back(v);
    // Works out everything back to the innermost open marker. In (2 + 3 × 4) the × goes first to
    // give 12, then the + to give 14.
    while (!w.waiting.back().open)
        reduceLast(w);
    w.waiting.pop_back();
    // The group's value leaves the operand stack and becomes the entry, so the next operator or
    // key uses it without printing it again.
    w.entry = {Entry::Kind::Group, {}, w.operands.back()};
    w.operands.pop_back();
    return true;
}

void Calculator::equals(State &s)
{
    Work &w = s.work;
    // Pressing "=" again applies the last operator and operand to the result once more: after 4 ×
    // 3 = 12, another "=" gives 12 × 3 = 36.
    if (w.finished && w.repeat) { // 7 = → 7 × 3
        const auto [op, operand] = *w.repeat;
        const Number before = w.entry.value;
        const Number result = apply(before, op, operand);
        w.shown = {numberText(before), symbolOf(op), numberText(operand), kEqualsSign};
        w.clipped = false;
        w.entry = {Entry::Kind::Value, {}, result};
        s.done = Calculation{lineOf(w) + u' ' + numberText(result), result};
        return;
    }
    const Number v = shownValue(w);
    // A single value with nothing waiting is no calculation, so nothing is added to the history.
    if (w.waiting.empty() && w.entry.kind != Entry::Kind::Group) { // nothing to calculate: "5 ="
        w.shown = {numberText(v), kEqualsSign};
        w.clipped = false;
        w.entry = {Entry::Kind::Value, {}, v};
        w.finished = true;
        return;
    }
    if (w.entry.kind != Entry::Kind::Group)
        show(w, numberText(v));
    // The last real operator and the last operand are kept for a repeated "=". In 2 + 3 × 4 =
    // these are × and 4.
    const auto last = std::find_if(w.waiting.rbegin(), w.waiting.rend(), [](const Waiting &x) { return !x.open; });
    w.repeat.reset();
    if (last != w.waiting.rend())
        w.repeat = std::pair(last->op, v);
    // Parentheses left open are closed on the line, so "(1 + 2" followed by = shows "(1 + 2) =".
    for (int open = depthOf(w); open > 0; --open)
        show(w, kCloseSign);
    show(w, kEqualsSign);
    w.operands.push_back(v);
    // Open markers are simply dropped, so everything left works out from right to left into one
    // operand.
    while (!w.waiting.empty()) {
        if (w.waiting.back().open)
            w.waiting.pop_back();
        else
            reduceLast(w);
    }
    const Number result = w.operands.back();
    w.operands.clear();
    w.entry = {Entry::Kind::Value, {}, result};
    w.finished = true;
    // The history text is the expression line followed by the result, as in "1 + 2 = 3".
    s.done = Calculation{lineOf(w) + u' ' + numberText(result), result};
}

// %, ±, 1/x, x², √ on the value shown.
void Calculator::transform(Work &w, Key key)
{
    // Pressing ± while typing flips the sign of the typed text, and typing goes on.
    if (key == Key::Negate && w.entry.kind == Entry::Kind::Typed && !w.entry.typed.isEmpty()) {
        panekit::flipSign(w.entry.typed);
        return;
    }
    const Number x = shownValue(w);
    Number y;
    switch (key) {
    case Key::Percent: {
        // A percent after + or − is a share of the operand before it: 200 + 10 % gives 20. In any
        // other case it is x / 100, so 10 % gives 0.1.
        const bool ofBase = !w.finished && !w.waiting.empty() && !w.waiting.back().open
            && (w.waiting.back().op == Op::Add || w.waiting.back().op == Op::Subtract);
        const Number base = ofBase ? w.operands.back() : Number(1);
        y = checked(base * x / 100);
        break;
    }
    case Key::Negate: y = -x; break;
    case Key::Reciprocal: y = apply(Number(1), Op::Divide, x); break;
    case Key::Square: y = checked(x * x); break;
    default: { // Root
        const auto root = panekit::squareRoot(x);
        // When there is no root, the whole key fails with kInvalidInput and the state stays as it
        // was.
        if (!root)
            throw Failure{kInvalidInput};
        y = *root;
    }
    }
    // The group's tokens must go first. Otherwise setEntryValue would still see a group and insert
    // a ×; after this, "(1 + 2)" followed by x² shows only the new value as the entry.
    if (w.entry.kind == Entry::Kind::Group)
        dropGroup(w);
    setEntryValue(w, y);
}

// C, CE, ⌫.
void Calculator::erase(Work &w, Key key)
{
    // CE after "=" clears everything, like C. Otherwise CE clears only the entry, together with a
    // closed group's tokens.
    if (key == Key::Clear || (key == Key::ClearEntry && w.finished)) {
        w = Work{};
    } else if (key == Key::ClearEntry) {
        if (w.entry.kind == Entry::Kind::Group)
            dropGroup(w);
        w.entry = Entry{};
    } else if (w.entry.kind == Entry::Kind::Typed) { // Backspace
        panekit::eraseLast(w.entry.typed);
    }
}

void Calculator::memory(State &s, Key key)
{
    Work &w = s.work;
    if (key == Key::MemoryClear) {
        s.memory.reset();
        return;
    }
    if (key == Key::MemoryRecall) {
        if (s.memory)
            setEntryValue(w, *s.memory);
        return;
    }
    const Number v = shownValue(w);
    // M+ and M− on an empty memory start from 0.
    const Number held = s.memory.value_or(Number(0));
    switch (key) {
    case Key::MemoryStore: s.memory = v; break;
    case Key::MemoryAdd: s.memory = checked(held + v); break;
    default: s.memory = checked(held - v); break; // MemorySubtract
    }
    if (w.entry.kind == Entry::Kind::Typed) // typing ends here
        w.entry = {Entry::Kind::Value, {}, v};
}

// Works out the last operator with the two operands it joins.
void Calculator::reduceLast(Work &w)
{
    const Number b = w.operands.back();
    w.operands.pop_back();
    // The lower operand is the left one: operands 8 and 2 with ÷ waiting give 8 ÷ 2 = 4.
    w.operands.back() = apply(w.operands.back(), w.waiting.back().op, b);
    w.waiting.pop_back();
}

// A new operand: after "=", it begins a new expression; after a closed
// parenthesis, it multiplies it ("(1 + 2) 4" is (1 + 2) × 4).
void Calculator::beginOperand(Work &w)
{
    if (w.finished)
        startNew(w);
    else if (w.entry.kind == Entry::Kind::Group)
        takeOperator(w, Op::Multiply);
}

void Calculator::startNew(Work &w)
{
    w.shown.clear();
    w.clipped = false;
    w.finished = false;
}

// A closed parenthesis whose value a key replaces leaves the upper line.
void Calculator::dropGroup(Work &w)
{
    // Walks back through the shown tokens, counting nested ")", to the "(" that matches the last
    // one. A nested group inside goes with it: "( 1 + ( 2 ) )" is removed whole.
    for (int depth = 0; !w.shown.isEmpty();) {
        const QString token = w.shown.takeLast();
        if (token == kCloseSign)
            ++depth;
        else if (token == kOpenSign && --depth == 0)
            break;
    }
    w.entry = Entry{};
}

void Calculator::setEntryValue(Work &w, const Number &v)
{
    beginOperand(w);
    w.entry = {Entry::Kind::Value, {}, v};
}

// Adds to the upper line; past kShownTokens the oldest go.
void Calculator::show(Work &w, const QString &token)
{
    w.shown << token;
    if (w.shown.size() > kShownTokens) {
        // Once there are more than kShownTokens tokens, the oldest extras are removed, and clipped
        // makes lineOf put an ellipsis in front.
        w.shown.remove(0, w.shown.size() - kShownTokens);
        w.clipped = true;
    }
}

} // namespace 普通计算
