#pragma once
// The accounting calculator: a desk calculator as bookkeepers and cashiers
// use one. Keys in; the amount shown, its capital form, the item count, the
// memory and grand total marks and the tape out.
//
// Operations run in the order keyed, as on a desk calculator: 12 + 3 × 2
// shows 15 at "×" and gives 30. Every result is shown, and then used, rounded
// to the format's places by its mode; amounts typed are taken as typed.
// A key that would fail changes nothing: its message shows instead of the
// amount until the next key, which acts on the amount as it was.
#include "Calculation.h"
#include "TaxAndMargin.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace 财会计算 {

enum class Key {
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    DoubleZero, Point,
    Add, Subtract, Multiply, Divide, Equals, Percent, Negate,
    Clear, ClearEntry, Backspace,
    GrandTotal, MemoryAdd, MemorySubtract, MemoryRecall, MemoryClear,
    PriceWithoutTax, PriceWithTax, // 税前, 税后
    Cost, Price, Margin,           // 成本, 售价, 利润率
    Change, MarkUp,                // Δ%, 加成
    Check, PreviousItem, NextItem, Correct, // 复核, 上一项, 下一项, 更正
};

Key digitKey(int digit);

using panekit::kDivideByZero;
using panekit::kOverflow;
extern const QString kEnterTaxRate; // "请输入0至100的税率"
extern const QString kInvalidInput; // "无效输入"

class DeskCalculator {
public:
    // Digits an amount typed may have.
    static constexpr int kEntryDigits = 15;
    // Lines the tape keeps; older ones give way.
    static constexpr int kTapeLines = 5000;

    // Keys:
    //  digits, 00, .    type an amount (a new one after an operator or a result)
    //  + − × ÷ Δ% 加成  take the amount into the calculation; another operator
    //                   right after replaces the one before (Operation.h)
    //  =                the calculation's result, added to the grand total;
    //                   "12 + =" is 12 + 12. Again, with nothing under way,
    //                   it repeats the last + − × ÷ on the amount shown: the
    //                   second amount of + − ÷ is the constant, the first
    //                   factor of × ("3 + 4 = =" gives 7, 11; "3 × 4 = ="
    //                   12, 36). A new amount and "=" take the constant too.
    //  %                ends the calculation: a + b % is a + a × b ÷ 100,
    //                   a − b % is a − a × b ÷ 100, a × b % is a × b ÷ 100,
    //                   a ÷ b % is a ÷ (b ÷ 100); alone, b ÷ 100
    //  ±                flips the sign of the amount shown
    //  C                clears all but the memory: calculation, item count,
    //                   grand total, cost and price; CE the amount shown; ⌫
    //                   the last character typed
    //  GT               recalls the grand total
    //  M+ M−            end a calculation under way as "=" does, then add the
    //                   amount shown to the memory or take it off; MR
    //                   recalls the memory, MC clears it
    //  税后 税前        the amount shown is a price without tax or with tax;
    //                   gives the other one (TaxAndMargin.h) at the tax rate
    //  成本 售价 利润率 note the amount shown as cost, price or margin (%);
    //                   with two of them noted, gives the third and starts over
    //  复核             checks the calculation's amounts one by one, from the
    //                   first; 上一项 下一项 step (and start checking from the
    //                   last or the first). While checking, digits type a
    //                   correction and 更正 puts it in place of the amount
    //                   shown: the calculation is worked out again, and the
    //                   grand total follows. 复核 again or C stops checking;
    //                   any other key stops it and then acts as ever.
    void press(Key key);
    // A number pasted (EnteredAmount.h: pastedAmount) as the amount typed, or
    // as the correction while checking. Anything else shows kInvalidInput
    // and changes nothing. Whether it was taken.
    bool paste(QStringView text);

    void setFormat(const AmountFormat &format) { format_ = format; }
    // The tax rate field's text (TaxAndMargin.h: readTaxRate).
    void setTaxRate(const QString &text) { taxRate_ = text; }

    // The message, or the amount shown.
    QString resultLine() const;
    // The amount shown, also while a message covers it: as typed
    // ("1,234.5"), or a result by the format ("1,234.50").
    QString amountLine() const;
    // The amount shown as the calculation would use it.
    panekit::Number amount() const;
    // The amount shown in capital numerals (CapitalAmount.h).
    QString capitalLine() const;
    // The amount shown as read aloud: plain, no trailing zeros ("1234.5").
    QString spokenAmount() const;
    const QString &message() const { return message_; }

    // Amounts taken into the calculation under way, or the last one ended.
    int itemCount() const { return int(state_.items.size()); }
    // Whether its amounts are being checked, and the place (1, 2, ...) of the one shown.
    bool checking() const { return state_.check.has_value(); }
    int checkedPlace() const { return state_.check ? state_.check->index + 1 : 0; }
    bool hasMemory() const { return state_.memory.has_value(); }
    bool hasGrandTotal() const { return state_.grandTotal.has_value(); }
    // The last key ended a calculation ("=", "%", or M+ M− that ended one).
    bool finished() const { return state_.finished; }

    // Every entry and result, oldest first: "1,234.50 +", "56.00", "= 1,290.50".
    const std::deque<QString> &tape() const { return tape_; }
    // Lines ever written to the tape (the ones given way included).
    qint64 tapeLinesWritten() const { return tapeLinesWritten_; }
    // The whole tape as text, one line a line.
    QString tapeText() const;
    // Empties the tape; the calculation, grand total and memory stay.
    void clearTape();
    // The tape kept from an earlier run, oldest first (its last kTapeLines).
    void restoreTape(const QStringList &lines);

private:
    struct Entry {
        // None: no amount since the operator; the total is shown.
        enum class Kind { None, Typed, Result };
        Kind kind = Kind::Typed;
        QString typed; // sign, digits and point as typed; "" shows 0
        bool closed = false; // typing has ended: the next digit begins anew
        panekit::Number value;

        static Entry result(const panekit::Number &v) { return {Kind::Result, {}, false, v}; }
    };

    // What "=" repeats: amount shown op amount.
    struct Constant {
        Operation operation;
        panekit::Number amount;
    };

    // Checking the amounts: the one shown, and a correction typed for it.
    struct Check {
        int index = 0;
        std::optional<QString> correction;
    };

    struct State {
        // The calculation's running result, or its first amount as typed.
        std::optional<Entry> total;
        std::optional<Operation> pending;
        QString lastTaken; // the tape text of the amount taken last
        Entry entry;
        bool finished = false;
        std::vector<Item> items;
        std::optional<panekit::Number> lastResult; // of the calculation, when it has ended
        std::optional<Constant> constant;
        int constantItem = -1; // the item of this calculation whose "=" set the constant
        std::optional<Check> check;
        std::optional<panekit::Number> grandTotal;
        std::optional<panekit::Number> memory;
        std::optional<panekit::Number> cost, price, margin;
        // Lines for the tape; the first one rewrites the tape's last line
        // when rewriteLast is set and that line is an operator's.
        QStringList printed;
        bool rewriteLast = false;
        bool endsWithOperator = false; // the last line printed is an operator's
    };

    template <class Change> void attempt(Change change);
    void print(State &s);

    static const Entry &shown(const State &s);
    panekit::Number valueOf(const Entry &e) const;
    panekit::Number used(const State &s) const;
    QString shownText(const State &s) const;
    QString takenText(const State &s) const;
    QString amountText(const panekit::Number &v) const;

    void type(State &s, Key key) const;
    void takeOperator(State &s, Operation op) const;
    void equals(State &s) const;
    void percent(State &s) const;
    void conclude(State &s, bool percent) const;
    void repeat(State &s) const;
    void join(State &s, const panekit::Number &result) const;
    void inCentsIfAdded(State &s, bool added) const;
    void negate(State &s) const;
    void erase(State &s, Key key) const;
    void memory(State &s, Key key) const;
    void tax(State &s, Key key) const;
    void margin(State &s, Key key) const;
    static panekit::Number thirdPart(int wanted, const State &s);
    static void endTyping(State &s);
    static void startNew(State &s);

    bool whileChecking(State &s, Key key) const;
    static void startChecking(State &s, Key key);
    void correct(State &s) const;
    bool inCentsAt(const State &s, size_t index) const;
    QString checkedLine(const State &s) const;

    AmountFormat format_;
    QString taxRate_ = QString::number(kDefaultTaxRate);
    State state_;
    QString message_;
    std::deque<QString> tape_;
    qint64 tapeLinesWritten_ = 0;
    bool tapeEndsWithOperator_ = false;
};

} // namespace 财会计算
