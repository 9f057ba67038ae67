#include "DeskCalculator.h"

#include "CapitalAmount.h"
#include "EnteredAmount.h"

#include <algorithm>

namespace 财会计算 {

using panekit::checked;
using panekit::Failure;
using panekit::Number;
using panekit::typedValue;

const QString kEnterTaxRate = QStringLiteral("请输入0至100的税率");
const QString kInvalidInput = QStringLiteral("无效输入");

Key digitKey(int digit)
{
    return Key(int(Key::Digit0) + digit);
}

namespace {

std::optional<Operation> operationOf(Key key)
{
    switch (key) {
    case Key::Add: return Operation::Add;
    case Key::Subtract: return Operation::Subtract;
    case Key::Multiply: return Operation::Multiply;
    case Key::Divide: return Operation::Divide;
    case Key::Change: return Operation::Change;
    case Key::MarkUp: return Operation::MarkUp;
    default: return std::nullopt;
    }
}

// Digits, 00 and the point.
bool typesAmount(Key key)
{
    return int(key) <= int(Key::Point);
}

void typeKey(QString &typed, Key key, int maxDigits)
{
    if (key == Key::Point) {
        panekit::typePoint(typed);
        return;
    }
    const QString digits = key == Key::DoubleZero ? QStringLiteral("00")
                                                  : QString(QChar(u'0' + (int(key) - int(Key::Digit0))));
    for (QChar d : digits)
        panekit::typeDigit(typed, d, maxDigits);
}

} // namespace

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
        if (s.check && whileChecking(s, key))
            return;
        if (const std::optional<Operation> op = operationOf(key))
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
        case Key::Check: case Key::PreviousItem: case Key::NextItem:
            return startChecking(s, key);
        case Key::Correct:
            return; // only while checking
        default:
            return type(s, key);
        }
    });
}

bool DeskCalculator::paste(QStringView text)
{
    const std::optional<QString> typed = pastedAmount(text, kEntryDigits);
    if (!typed) {
        message_ = kInvalidInput;
        return false;
    }
    attempt([&typed](State &s) {
        if (s.check) {
            s.check->correction = *typed;
            return;
        }
        if (s.finished)
            startNew(s);
        s.entry = Entry{Entry::Kind::Typed, *typed, false, {}};
    });
    return true;
}

QString DeskCalculator::resultLine() const
{
    if (!message_.isEmpty())
        return message_;
    return state_.check ? checkedLine(state_) : amountLine();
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

void DeskCalculator::clearTape()
{
    tape_.clear();
    tapeEndsWithOperator_ = false;
}

void DeskCalculator::restoreTape(const QStringList &lines)
{
    const QStringList kept = lines.mid(std::max<qsizetype>(0, lines.size() - kTapeLines));
    tape_.assign(kept.begin(), kept.end());
    tapeLinesWritten_ = qint64(tape_.size());
    tapeEndsWithOperator_ = false;
}

// Moves the lines a change printed onto the tape.
void DeskCalculator::print(State &s)
{
    for (qsizetype i = 0; i < s.printed.size(); ++i) {
        if (i == 0 && s.rewriteLast && tapeEndsWithOperator_ && !tape_.empty()) {
            tape_.back() = s.printed[i];
            continue;
        }
        tape_.push_back(s.printed[i]);
        ++tapeLinesWritten_;
        if (tape_.size() > size_t(kTapeLines))
            tape_.pop_front();
    }
    if (!s.printed.isEmpty())
        tapeEndsWithOperator_ = s.endsWithOperator;
    s.printed.clear();
    s.rewriteLast = false;
    s.endsWithOperator = false;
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

// While checking: the correction typed, else the amount checked.
Number DeskCalculator::used(const State &s) const
{
    if (s.check)
        return s.check->correction ? typedValue(*s.check->correction) : s.items[size_t(s.check->index)].amount;
    return valueOf(shown(s));
}

QString DeskCalculator::shownText(const State &s) const
{
    if (s.check) {
        const std::optional<QString> &typed = s.check->correction;
        if (!typed)
            return enteredText(used(s), format_);
        return typed->isEmpty() ? QStringLiteral("0") : panekit::grouped(*typed);
    }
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
    typeKey(s.entry.typed, key, kEntryDigits);
}

// ADD mode: an amount typed without a point that is added or subtracted is
// taken in cents.
void DeskCalculator::inCentsIfAdded(State &s, bool added) const
{
    if (format_.addMode && added && s.entry.kind == Entry::Kind::Typed)
        s.entry.typed = inCents(s.entry.typed);
}

// total = total op amount, in the order keyed
void DeskCalculator::takeOperator(State &s, Operation op) const
{
    const QString symbol = symbolOf(op);
    if (s.entry.kind == Entry::Kind::None && s.pending) { // an operator replaces the one before
        s.pending = op;
        s.printed << s.lastTaken + u' ' + symbol;
        s.rewriteLast = true;
        s.endsWithOperator = true;
        return;
    }
    if (s.finished)
        startNew(s);
    inCentsIfAdded(s, adds(s.pending.value_or(op)));
    s.lastTaken = takenText(s);
    const Number amount = used(s);
    s.total = s.pending ? Entry::result(apply(valueOf(*s.total), *s.pending, amount)) : shown(s);
    s.items.push_back({s.pending, amount});
    s.printed << s.lastTaken + u' ' + symbol;
    s.endsWithOperator = true;
    s.pending = op;
    s.entry.kind = Entry::Kind::None;
}

// result = total op amount; with nothing under way, the constant's
// operation on the amount shown
void DeskCalculator::equals(State &s) const
{
    if (s.pending)
        conclude(s, false);
    else if (s.constant)
        repeat(s);
}

// b % = b ÷ 100 alone; after an operator, Operation.h: applyPercent
void DeskCalculator::percent(State &s) const
{
    if (s.pending)
        return conclude(s, true);
    const Number result = checked(used(s) / 100);
    s.printed << takenText(s) + QStringLiteral(" %") << QStringLiteral("= ") + amountText(result);
    startNew(s);
    s.constant.reset();
    s.entry = Entry::result(result);
    s.finished = true;
}

// Ends the calculation under way with the amount shown, by "=" or "%"; the
// result joins the grand total. After "=", + − ÷ keep the second amount as
// the constant and × the first factor; 加成 puts the profit on the tape.
void DeskCalculator::conclude(State &s, bool percent) const
{
    const Operation op = *s.pending;
    if (!percent)
        inCentsIfAdded(s, adds(op));
    const Number a = valueOf(*s.total);
    const Number b = used(s);
    const Number result = percent ? applyPercent(a, op, b) : apply(a, op, b);
    s.printed << takenText(s) + (percent ? QStringLiteral(" %") : QString())
              << QStringLiteral("= ") + amountText(result);
    if (op == Operation::MarkUp)
        s.printed << QStringLiteral("利润 ") + amountText(settled(result, format_) - a);
    s.items.push_back({op, b, percent});
    join(s, result);
    s.total.reset();
    s.pending.reset();
    s.constant.reset();
    s.constantItem = -1;
    if (percent || (!adds(op) && op != Operation::Multiply && op != Operation::Divide))
        return;
    s.constant = Constant{op, op == Operation::Multiply ? a : b};
    s.constantItem = int(s.items.size()) - 1;
}

// "=" again: amount shown op constant, as one more item of the calculation
// that gave the amount; another amount begins a calculation of its own.
void DeskCalculator::repeat(State &s) const
{
    const Constant k = *s.constant;
    const bool continues = s.finished && s.entry.kind == Entry::Kind::Result && s.lastResult
                           && s.entry.value == *s.lastResult;
    if (!continues) {
        inCentsIfAdded(s, adds(k.operation));
        const QString first = takenText(s);
        const Number amount = used(s);
        startNew(s);
        s.items.push_back({std::nullopt, amount});
        s.printed << first;
    }
    const Number result = apply(used(s), k.operation, k.amount);
    s.printed << QStringLiteral("%1 %2 = %3")
                     .arg(symbolOf(k.operation), enteredText(k.amount, format_), amountText(result));
    s.items.push_back({k.operation, k.amount});
    join(s, result);
}

// The result that ends the last item: shown, and, as shown, added to the
// grand total.
void DeskCalculator::join(State &s, const Number &result) const
{
    const Number joined = settled(result, format_);
    s.items.back().joined = joined;
    s.grandTotal = checked(s.grandTotal.value_or(Number(0)) + joined);
    s.entry = Entry::result(result);
    s.lastResult = result;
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
    if (s.pending)
        conclude(s, false);
    inCentsIfAdded(s, true);
    const Number v = used(s);
    const bool plus = key == Key::MemoryAdd;
    s.printed << (plus ? QStringLiteral("M+ ") : QStringLiteral("M− ")) + takenText(s);
    s.memory = checked(s.memory.value_or(Number(0)) + (plus ? v : -v));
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
    s.items.clear();
    s.lastResult.reset();
    s.constantItem = -1;
    s.finished = false;
}

// 复核 and 下一项 check from the first amount, 上一项 from the last.
void DeskCalculator::startChecking(State &s, Key key)
{
    if (s.items.empty())
        return;
    s.check = Check{key == Key::PreviousItem ? int(s.items.size()) - 1 : 0, std::nullopt};
}

// A key while checking; false for a key that stopped checking and is yet to act.
bool DeskCalculator::whileChecking(State &s, Key key) const
{
    Check &c = *s.check;
    switch (key) {
    case Key::PreviousItem: case Key::NextItem:
        c.index = std::clamp(c.index + (key == Key::NextItem ? 1 : -1), 0, int(s.items.size()) - 1);
        c.correction.reset();
        return true;
    case Key::Correct:
        correct(s);
        return true;
    case Key::Check: case Key::Clear:
        s.check.reset();
        return true;
    case Key::ClearEntry:
        c.correction.reset();
        return true;
    case Key::Backspace:
        if (c.correction)
            panekit::eraseLast(*c.correction);
        return true;
    case Key::Negate:
        if (c.correction)
            panekit::flipSign(*c.correction);
        return true;
    default:
        break;
    }
    if (!typesAmount(key)) {
        s.check.reset();
        return false;
    }
    if (!c.correction)
        c.correction.emplace();
    typeKey(*c.correction, key, kEntryDigits);
    return true;
}

// 更正: the amount typed takes the place of the one checked, and the
// calculation is worked out again from all its amounts; each result that
// joined the grand total is replaced there by its new value.
void DeskCalculator::correct(State &s) const
{
    Check &c = *s.check;
    if (!c.correction)
        return;
    const size_t index = size_t(c.index);
    const QString typed = format_.addMode && inCentsAt(s, index) ? inCents(*c.correction) : *c.correction;
    s.items[index].amount = typedValue(typed);
    const std::vector<Number> totals = workOut(s.items, format_);
    for (size_t i = 0; i < s.items.size(); ++i) {
        std::optional<Number> &joined = s.items[i].joined;
        if (!joined)
            continue;
        const Number now = settled(totals[i], format_);
        s.grandTotal = checked(*s.grandTotal - *joined + now);
        joined = now;
    }
    s.printed << QStringLiteral("更正 第%1项 %2").arg(index + 1).arg(enteredText(s.items[index].amount, format_));
    if (s.constantItem >= 0) {
        const auto k = size_t(s.constantItem);
        const bool firstFactor = s.constant->operation == Operation::Multiply;
        s.constant->amount = firstFactor ? usedTotal(totals, k - 1, format_) : s.items[k].amount;
    }
    if (s.finished) {
        s.printed << QStringLiteral("= ") + amountText(totals.back());
        s.entry = Entry::result(totals.back());
        s.lastResult = totals.back();
    } else {
        s.total = s.items.size() == 1 ? Entry{Entry::Kind::Typed, typed, true, {}} : Entry::result(totals.back());
        if (index + 1 == s.items.size())
            s.lastTaken = enteredText(s.items[index].amount, format_);
    }
    c.correction.reset();
}

// Whether ADD mode takes item `index` in cents: added or subtracted, the
// first amount by the operator that took it in.
bool DeskCalculator::inCentsAt(const State &s, size_t index) const
{
    const Item &item = s.items[index];
    if (index > 0)
        return !item.percent && adds(*item.operation);
    const std::optional<Operation> takenBy = s.items.size() > 1 ? s.items[1].operation : s.pending;
    return takenBy && adds(*takenBy);
}

// "第2项 × 4.00", "第3项 + 10.00 %"; a correction as typed: "第2项 × 5".
QString DeskCalculator::checkedLine(const State &s) const
{
    const Item &item = s.items[size_t(s.check->index)];
    QString line = QStringLiteral("第%1项 ").arg(s.check->index + 1);
    if (item.operation)
        line += symbolOf(*item.operation) + u' ';
    line += shownText(s);
    if (item.percent)
        line += QStringLiteral(" %");
    return line;
}

} // namespace 财会计算
