#pragma once
// The standard calculator: keys in, the two display lines out.
//
// The upper line shows the expression as typed, the lower one the entry or
// the result. Values are exact (panekit::Number); xʸ binds before × ÷, which
// bind before + −, so 1 + 2 × 3 is 7 and 2 × 3 xʸ 2 is 18; parentheses group.
// A key that would fail (a division by zero, the root of a negative, a value
// out of range) changes nothing: its message shows in the lower line until
// the next key, which acts on the entry as it was.
#include "ExpressionReader.h"

#include <QStringList>
#include <deque>

namespace 普通计算 {

enum class Key {
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Point,
    Add, Subtract, Multiply, Divide, Power, Equals,
    Open, Close,
    Percent, Negate, Reciprocal, Square, Root,
    Clear, ClearEntry, Backspace,
    MemoryClear, MemoryRecall, MemoryStore, MemoryAdd, MemorySubtract,
};

Key digitKey(int digit);

using panekit::kDivideByZero;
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
    // Numbers, signs and parentheses the upper line keeps; older ones give
    // way to "…".
    static constexpr int kShownTokens = 40;
    // Changes undo takes back, at most.
    static constexpr int kUndoSteps = 100;

    // Keys:
    //  digits, "."    type the entry (a new one after an operator or "=")
    //  + − × ÷ xʸ     take the entry into the expression; another operator
    //                 right after replaces it
    //  ( )            open and close a parenthesis, kDeepestNesting deep at
    //                 most; after a number or a closed parenthesis, "(" and
    //                 digits multiply it (2 ( is 2 × (); ")" with no "("
    //                 open is refused
    //  =              closes what is open and gives the result; again,
    //                 repeats the last operation on it (= 7, = → 7 × 3);
    //                 "5 + =" is 5 + 5
    //  %              after + or −, that percentage of the value before the
    //                 operator (10 + 20 % → 10 + 2); otherwise ÷ 100
    //  ±, 1/x, x², √  act on the value shown (on a closed parenthesis, its
    //                 value takes its place); ± on a typed entry flips its sign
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
    // Takes back the last change a key, a paste or a recall made to the
    // entry, the expression or the result, kUndoSteps back at most. The
    // memory keys are no steps: what they hold, recall or store stays as it
    // is. Whether there was a change to take back.
    bool undo();
    // Makes again the last change taken back, until a new change is made.
    bool redo();

    QString expressionLine() const;
    // The message, or the value shown.
    QString resultLine() const;
    // The value shown, also while a message covers it.
    QString valueText() const;
    const QString &message() const { return message_; }
    bool hasMemory() const { return state_.memory.has_value(); }
    // The last key was a working "=".
    bool finished() const { return state_.work.finished; }
    // Newest first.
    const std::deque<Calculation> &history() const { return history_; }
    // Calculations ever added to the history.
    int calculationCount() const { return calculationCount_; }
    // Puts back a history kept from before (newest first, the first
    // kHistorySize of it); the count stays.
    void restoreHistory(std::deque<Calculation> history);
    void clearHistory() { history_.clear(); }

private:
    struct Entry {
        enum class Kind {
            None,  // right after an operator: the value shown is the operand before it
            Typed, // sign, digits and point as typed; "" shows 0
            Value, // a value that is no longer typed
            Group, // the value of a closed parenthesis, shown as such in the upper line
        };
        Kind kind = Kind::Typed;
        QString typed;
        panekit::Number value;
        bool operator==(const Entry &) const = default;
    };

    // What waits for the rest of the expression: an operator, with its
    // left operand on the stack of operands, or an open parenthesis.
    struct Waiting {
        bool open = false;
        Op op = Op::Add;
        bool operator==(const Waiting &) const = default;
    };

    // The calculation under way, all that the display shows, and what undo
    // takes back.
    struct Work {
        // a + b × ( c leaves operands {a, b}, waiting {+, ×, (} and c the entry.
        std::vector<panekit::Number> operands;
        std::vector<Waiting> waiting;
        QStringList shown; // the upper line's numbers, signs and parentheses
        bool clipped = false;
        Entry entry;
        bool finished = false;
        std::optional<std::pair<Op, panekit::Number>> repeat;
        bool operator==(const Work &) const = default;
    };

    struct State {
        Work work;
        std::optional<panekit::Number> memory;
        std::optional<Calculation> done; // a calculation to add to the history
    };

    // Whether a change is a step undo takes back.
    enum class Undoable { No, Yes };
    template <class Change> bool attempt(Change change, Undoable undoable = Undoable::Yes);
    void addToHistory(const Calculation &c);

    static QString lineOf(const Work &w);
    static panekit::Number shownValue(const Work &w);
    static int depthOf(const Work &w);
    static void type(Work &w, Key key);
    static void takeOperator(Work &w, Op op);
    static bool open(Work &w);
    static bool close(Work &w);
    static void equals(State &s);
    static void transform(Work &w, Key key);
    static void erase(Work &w, Key key);
    static void memory(State &s, Key key);
    static void reduceLast(Work &w);
    static void beginOperand(Work &w);
    static void startNew(Work &w);
    static void dropGroup(Work &w);
    static void setEntryValue(Work &w, const panekit::Number &v);
    static void show(Work &w, const QString &token);

    State state_;
    QString message_;
    std::deque<Calculation> history_;
    int calculationCount_ = 0;
    std::deque<Work> undo_; // oldest first
    std::vector<Work> redo_;
};

} // namespace 普通计算
