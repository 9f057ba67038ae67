#pragma once
// The standard calculator: keys in, the two display lines out.
//
// The upper line shows the expression, the lower one the entry or the result.
// Values are exact (panekit::Number) and × ÷ bind before + −, so 1 + 2 × 3 is
// 7. A key that would fail (a division by zero, the root of a negative, a
// value out of range) changes nothing: its message shows in the lower line
// until the next key, which acts on the entry as it was.
#include "ExpressionReader.h"

#include <QStringList>
#include <deque>

namespace 普通计算 {

enum class Key {
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Point,
    Add, Subtract, Multiply, Divide, Equals,
    Percent, Negate, Reciprocal, Square, Root,
    Clear, ClearEntry, Backspace,
    MemoryClear, MemoryRecall, MemoryStore, MemoryAdd, MemorySubtract,
};

Key digitKey(int digit);

using panekit::kDivideByZero;
extern const QString kInvalidInput; // "无效输入"
using panekit::kOverflow;

// A line of the history: "1 + 2 × 3 = 7" and its exact result.
struct Calculation {
    QString text;
    panekit::Number result;
};

class Calculator {
public:
    static constexpr int kHistorySize = 100;
    // Digits a typed entry may have.
    static constexpr int kEntryDigits = panekit::kShownDigits;
    // Numbers and operators the upper line keeps; older ones give way to "…".
    static constexpr int kShownTokens = 40;

    // Keys:
    //  digits, "."    type the entry (a new one after an operator or "=")
    //  + − × ÷        take the entry into the expression; another operator
    //                 right after replaces it
    //  =              the expression's result; again, repeats the last
    //                 operation on it (= 7, = → 7 × 3); "5 + =" is 5 + 5
    //  %              after + or −, that percentage of the value before the
    //                 operator (10 + 20 % → 10 + 2); otherwise ÷ 100
    //  ±, 1/x, x², √  act on the value shown; ± on a typed entry flips its sign
    //  C              clears all but the memory; CE the entry (after "=", all)
    //  ⌫              removes the last typed character
    //  MC MR MS M+ M− the memory: clear, recall, store, add, subtract the
    //                 value shown; the next digit begins a new entry
    void press(Key key);
    // A number or an expression (ExpressionReader.h), as if its keys were
    // typed; "无效输入" and no change for a text that is neither. Whether it
    // was taken.
    bool paste(QStringView text);
    // Recalls the result of history line `row` (0 is the newest) as the entry.
    void recall(int row);

    QString expressionLine() const;
    // The message, or the value shown.
    QString resultLine() const;
    // The value shown, also while a message covers it.
    QString valueText() const;
    const QString &message() const { return message_; }
    bool hasMemory() const { return state_.memory.has_value(); }
    // The last key was a working "=".
    bool finished() const { return state_.finished; }
    const std::deque<Calculation> &history() const { return history_; }
    // Calculations ever added to the history.
    int calculationCount() const { return calculationCount_; }

private:
    struct Entry {
        enum class Kind { None, Typed, Value };
        Kind kind = Kind::Typed;
        QString typed; // sign, digits and point as typed; "" shows 0
        panekit::Number value;
    };

    struct State {
        // Left operands and their operators still waiting for what follows;
        // a + b × leaves {a, b} and {+, ×}.
        std::vector<panekit::Number> operands;
        std::vector<Operator> operators;
        QStringList shown; // the upper line's numbers and signs
        bool clipped = false;
        Entry entry;
        bool finished = false;
        std::optional<std::pair<Operator, panekit::Number>> repeat;
        std::optional<panekit::Number> memory;
        std::optional<Calculation> done; // a calculation to add to the history
    };

    template <class Change> bool attempt(Change change);
    void addToHistory(const Calculation &c);

    static QString lineOf(const State &s);
    static panekit::Number shownValue(const State &s);
    static void type(State &s, Key key);
    static void takeOperator(State &s, Operator op);
    static void equals(State &s);
    static void transform(State &s, Key key);
    static void erase(State &s, Key key);
    static void memory(State &s, Key key);
    static void startNew(State &s);
    static void setEntryValue(State &s, const panekit::Number &v);
    static void show(State &s, const QStringList &tokens);

    State state_;
    QString message_;
    std::deque<Calculation> history_;
    int calculationCount_ = 0;
};

} // namespace 普通计算
