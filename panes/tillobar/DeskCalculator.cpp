#include "DeskCalculator.h"

#include "CapitalAmount.h"

#include <algorithm>

namespace 财会计算 {

using panekit::apply;
using panekit::checked;
using panekit::Failure;
using panekit::Number;
using panekit::typedValue;

const QString kEnterTaxRate = QStringLiteral("请输入0至100的税率");
const QString kZeroPrice = QStringLiteral("售价不能为零");
const QString kMarginTooHigh = QStringLiteral("利润率须小于100%");

Key digitKey(int digit)
{
    return Key(int(Key::Digit0) + digit);
}

// A change kept only when nothing failed (panekit::attempt); the lines it
// printed go on the tape.
template <class Change>
void DeskCalculator::attempt(Change change)
{
    if (panekit::attempt(state_, message_, change))
        print(state_);
}

void DeskCalculator::press(Key key)
{
    attempt([this, key](State &s) {
        if (const std::optional<Operator> op = panekit::operatorOf(key))
            return takeOperator(s, *op);
        switch (key) {
        case Key::Equals: return equals(s);
        case Key::Percent: return percent(s);
        case Key::Negate: return negate(s);
        case Key::Clear: case Key::ClearEntry: case Key::Backspace:
            return erase(s, key);
        case Key::GrandTotal: case Key::MemoryAdd: case Key::MemorySubtract: case Key::MemoryRecall:
        case Key::MemoryClear:
            return memory(s, key);
        case Key::PriceWithoutTax: case Key::PriceWithTax:
            return tax(s, key);
        case Key::Cost: case Key::Price: case Key::Margin:
            return margin(s, key);
        default:
            return type(s, key);
        }
    });
}

QString DeskCalculator::resultLine() const
{
    return message_.isEmpty() ? amountLine() : message_;
}

QString DeskCalculator::amountLine() const
{
    return shownText(state_);
}

Number DeskCalculator::amount() const
{
    return used(state_);
}

QString DeskCalculator::capitalLine() const
{
    return capitalAmount(amount());
}

QString DeskCalculator::spokenAmount() const
{
    return panekit::numberText(amount());
}

QString DeskCalculator::tapeText() const
{
    return QStringList(tape_.begin(), tape_.end()).join(u'\n');
}

// Moves the lines a change printed onto the tape.
void DeskCalculator::print(State &s)
{
    for (qsizetype i = 0; i < s.printed.size(); ++i) {
        if (i == 0 && s.rewriteLast && !tape_.empty()) {
            tape_.back() = s.printed[i];
            continue;
        }
        tape_.push_back(s.printed[i]);
        ++tapeLinesWritten_;
        if (tape_.size() > size_t(kTapeLines))
            tape_.pop_front();
    }
    s.printed.clear();
    s.rewriteLast = false;
}

// The amount shown: the entry, or right after an operator the total.
const DeskCalculator::Entry &DeskCalculator::shown(const State &s)
{
    static const Entry kNothing = Entry::result(Number(0));
    if (s.entry.kind != Entry::Kind::None)
        return s.entry;
    return s.total ? *s.total : kNothing;
}

// A result is used as shown; an amount typed, as typed.
Number DeskCalculator::valueOf(const Entry &e) const
{
    return e.kind == Entry::Kind::Typed ? typedValue(e.typed) : settled(e.value, format_);
}

Number DeskCalculator::used(const State &s) const
{
    return valueOf(shown(s));
}

QString DeskCalculator::shownText(const State &s) const
{
    const Entry &e = shown(s);
    if (e.kind != Entry::Kind::Typed)
        return amountText(e.value);
    return e.typed.isEmpty() ? QStringLiteral("0") : panekit::grouped(e.typed);
}

// The amount shown as the tape writes it when it is taken.
QString DeskCalculator::takenText(const State &s) const
{
    if (shown(s).kind == Entry::Kind::Typed)
        return enteredText(used(s), format_);
    return amountText(used(s));
}

QString DeskCalculator::amountText(const Number &v) const
{
    return 财会计算::amountText(v, format_);
}

// A digit, "00" or the point.
void DeskCalculator::type(State &s, Key key) const
{
    if (s.finished)
        startNew(s);
    if (s.entry.kind != Entry::Kind::Typed || s.entry.closed)
        s.entry = Entry{};
    if (key == Key::Point) {
        panekit::typePoint(s.entry.typed);
        return;
    }
    const QString digits = key == Key::DoubleZero ? QStringLiteral("00")
                                                  : QString(QChar(u'0' + (int(key) - int(Key::Digit0))));
    for (QChar d : digits)
        panekit::typeDigit(s.entry.typed, d, kEntryDigits);
}

// total = total op amount, in the order keyed
void DeskCalculator::takeOperator(State &s, Operator op) const
{
    const QString symbol = panekit::symbolOf(op);
    if (s.entry.kind == Entry::Kind::None && s.pending) { // an operator replaces the one before
        s.pending = op;
        s.printed << s.lastTaken + u' ' + symbol;
        s.rewriteLast = true;
        return;
    }
    if (s.finished)
        startNew(s);
    s.lastTaken = takenText(s);
    s.total = s.pending ? Entry::result(apply(valueOf(*s.total), *s.pending, used(s))) : shown(s);
    ++s.items;
    s.printed << s.lastTaken + u' ' + symbol;
    s.pending = op;
    s.entry.kind = Entry::Kind::None;
}

// result = total op amount; nothing under way, nothing to do
void DeskCalculator::equals(State &s) const
{
    if (!s.pending)
        return;
    conclude(s, takenText(s), apply(valueOf(*s.total), *s.pending, used(s)));
}

// a + b % = a + a × b ÷ 100   a − b % = a − a × b ÷ 100
// a × b % = a × b ÷ 100       a ÷ b % = a ÷ (b ÷ 100)     b % = b ÷ 100
void DeskCalculator::percent(State &s) const
{
    const Number b = used(s);
    const QString operand = takenText(s) + QStringLiteral(" %");
    if (!s.pending) {
        const Number result = checked(b / 100);
        s.printed << operand << QStringLiteral("= ") + amountText(result);
        s.entry = Entry::result(result);
        s.total.reset();
        s.finished = true;
        return;
    }
    const Number a = valueOf(*s.total);
    Number result;
    switch (*s.pending) {
    case Operator::Add: result = checked(a + a * b / 100); break;
    case Operator::Subtract: result = checked(a - a * b / 100); break;
    case Operator::Multiply: result = checked(a * b / 100); break;
    case Operator::Divide: result = apply(a, Operator::Divide, b / 100); break;
    }
    conclude(s, operand, result);
}

// Ends the calculation under way with its last operand and result; the
// result, as shown, joins the grand total.
void DeskCalculator::conclude(State &s, const QString &operand, const Number &result) const
{
    ++s.items;
    s.printed << operand << QStringLiteral("= ") + amountText(result);
    s.grandTotal = checked(s.grandTotal.value_or(Number(0)) + settled(result, format_));
    s.entry = Entry::result(result);
    s.total.reset();
    s.pending.reset();
    s.finished = true;
}

void DeskCalculator::negate(State &s) const
{
    if (s.entry.kind == Entry::Kind::None)
        endTyping(s);
    if (s.entry.kind == Entry::Kind::Typed) {
        panekit::flipSign(s.entry.typed);
        return;
    }
    s.entry = Entry::result(-used(s));
}

// C, CE, ⌫.
void DeskCalculator::erase(State &s, Key key) const
{
    if (key == Key::Clear) {
        const bool underWay = s.pending.has_value();
        const auto memory = s.memory;
        s = State{};
        s.memory = memory;
        if (underWay)
            s.printed << QStringLiteral("C");
    } else if (key == Key::ClearEntry) {
        s.entry = Entry{};
    } else if (s.entry.kind == Entry::Kind::Typed && !s.entry.closed) { // Backspace
        panekit::eraseLast(s.entry.typed);
    }
}

// GT, M+, M−, MR, MC.
void DeskCalculator::memory(State &s, Key key) const
{
    switch (key) {
    case Key::GrandTotal: {
        const Number gt = s.grandTotal.value_or(Number(0));
        s.printed << QStringLiteral("GT ") + amountText(gt);
        s.entry = Entry::result(gt);
        return;
    }
    case Key::MemoryRecall:
        if (s.memory)
            s.entry = Entry::result(*s.memory);
        return;
    case Key::MemoryClear:
        s.memory.reset();
        return;
    default:
        break;
    }
    equals(s);
    const Number v = used(s);
    const bool adds = key == Key::MemoryAdd;
    s.printed << (adds ? QStringLiteral("M+ ") : QStringLiteral("M− ")) + takenText(s);
    s.memory = checked(s.memory.value_or(Number(0)) + (adds ? v : -v));
    endTyping(s);
}

// 税后: net → gross; 税前: gross → net. The tape shows the amount, the tax
// at its rate, and the price found.
void DeskCalculator::tax(State &s, Key key) const
{
    const std::optional<Number> rate = readTaxRate(taxRate_);
    if (!rate)
        throw Failure{kEnterTaxRate};
    const Number v = used(s);
    const bool adds = key == Key::PriceWithTax;
    const TaxSplit split = adds ? addTax(v, *rate, format_) : removeTax(v, *rate, format_);
    const Number found = checked(adds ? split.gross : split.net);
    s.printed << takenText(s)
              << QStringLiteral("税额(%1%) ").arg(panekit::numberText(*rate)) + amountText(split.tax)
              << (adds ? QStringLiteral("税后 ") : QStringLiteral("税前 ")) + amountText(found);
    s.entry = Entry::result(found);
}

// Notes the amount shown as cost, price or margin; with two noted, the third.
void DeskCalculator::margin(State &s, Key key) const
{
    static const QString kNames[] = {QStringLiteral("成本 %1"), QStringLiteral("售价 %1"), QStringLiteral("利润率 %1%")};
    const int part = int(key) - int(Key::Cost);
    const Number v = used(s);
    s.printed << kNames[part].arg(takenText(s));
    endTyping(s);
    std::optional<Number> *parts[] = {&s.cost, &s.price, &s.margin};
    *parts[part] = v;
    if (std::count_if(std::begin(parts), std::end(parts), [](auto *p) { return p->has_value(); }) < 2)
        return;
    const int wanted = int(std::find_if(std::begin(parts), std::end(parts), [](auto *p) { return !*p; }) - parts);
    const Number found = checked(thirdPart(wanted, s));
    s.printed << kNames[wanted].arg(amountText(found));
    s.entry = Entry::result(found);
    for (auto *p : parts)
        p->reset();
}

// cost = price × (1 − margin ÷ 100)      price = cost ÷ (1 − margin ÷ 100)
// margin = (price − cost) ÷ price × 100
Number DeskCalculator::thirdPart(int wanted, const State &s)
{
    if (wanted == 0)
        return costFrom(*s.price, *s.margin);
    if (wanted == 1) {
        const auto price = priceFrom(*s.cost, *s.margin);
        if (!price)
            throw Failure{kMarginTooHigh};
        return *price;
    }
    const auto margin = marginOf(*s.cost, *s.price);
    if (!margin)
        throw Failure{kZeroPrice};
    return *margin;
}

// The amount shown stays, but the next digit begins a new one.
void DeskCalculator::endTyping(State &s)
{
    if (s.entry.kind == Entry::Kind::None)
        s.entry = shown(s);
    s.entry.closed = true;
}

// After a result, the next amount begins a new calculation.
void DeskCalculator::startNew(State &s)
{
    s.total.reset();
    s.pending.reset();
    s.items = 0;
    s.finished = false;
}

} // namespace 财会计算
