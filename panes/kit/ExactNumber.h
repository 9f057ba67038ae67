#pragma once
// Exact decimal arithmetic for the panes. Numbers are GMP rationals, so
// 0.1 + 0.2 is 0.3 and 1 ÷ 3 × 3 is 1; square roots that are not exact come
// from MPFR and are kept to kWorkingDigits significant digits.
// The calculators' four operations, checked against the kept range, and the
// editing of a number as it is typed live here too.
#include <QString>
#include <gmpxx.h>
#include <optional>

namespace panekit {

using Number = mpq_class;

// Significant digits a display shows before it rounds.
constexpr int kShownDigits = 32;
// Significant digits kept of a value that cannot stay exact (a square root,
// a value whose denominator has grown past kMaxDenominatorBits).
constexpr int kWorkingDigits = 100;
constexpr int kMaxDenominatorBits = 1024;
// Values are kept from 10^-kRangeExponent up to below 10^kRangeExponent, and 0.
constexpr int kRangeExponent = 9999;

// Reads "-12.5", "+3", ".5", "7.", "1,234,567.5", "1.5e+40": an optional sign,
// digits (grouped by commas in threes, or not at all), at most one point, an
// optional exponent; blanks around it. nullopt for anything else and for
// values out of range.
std::optional<Number> readNumber(QStringView text);

// v rounded half away from zero to `digits` significant digits, without
// trailing zeros, "-" for negatives. Plain ("12345.67", "0.00000001") from
// 10^-8 up to below 10^digits, otherwise scientific ("1.5e+40", "2e-9").
QString numberText(const Number &v, int digits = kShownDigits);

enum class Rounding {
    HalfUp, // 四舍五入: halves away from zero
    Up,     // 进位: away from zero
    Down,   // 舍去: toward zero
};

// v rounded to `places` decimals.
Number rounded(const Number &v, int places, Rounding mode);
// v rounded to `places` decimals, every decimal written: "1234.50", "-0.05".
QString fixedText(const Number &v, int places, Rounding mode = Rounding::HalfUp);
// Thousands separators in the integer part: "-1234567.891" → "-1,234,567.891";
// a scientific text ("1.5e+40") stays as it is.
QString grouped(const QString &plain);

// √v, exact when both parts of v are squares, else to kWorkingDigits
// significant digits; nullopt for v < 0.
std::optional<Number> squareRoot(const Number &v);

// x^y: exact for a whole y while the exact value stays small enough to
// build, else from MPFR to kWorkingDigits significant digits; 0^0 is 1.
// nullopt for x < 0 and y not whole (no real value). Failure kDivideByZero
// for 0 to a negative power; Failure kOverflow for a value out of range, told
// from the logarithms before the value is computed.
std::optional<Number> power(const Number &x, const Number &y);

// Whether v is 0 or lies within the kept range.
bool inRange(const Number &v);
// v, or v rounded to kWorkingDigits significant digits when its denominator
// is longer than kMaxDenominatorBits: chains of divisions and roots stay small.
Number tamed(const Number &v);

// A number as typed (sign, digits and a point); 0 while it has no digit yet
// ("", "-").
Number typedValue(const QString &typed);
// The point, once; "0." before any digit.
void typePoint(QString &typed);
// A digit, while fewer than maxDigits are typed; it takes the place of a lone 0.
void typeDigit(QString &typed, QChar digit, int maxDigits);
// ⌫: the last character; a sign left alone goes with it.
void eraseLast(QString &typed);
// ±: the sign flipped; nothing typed stays nothing.
void flipSign(QString &typed);

// The four operations of the calculators' keys.
enum class Operator { Add, Subtract, Multiply, Divide };

// The operation a calculator's key stands for, if any (its Key names Add,
// Subtract, Multiply and Divide).
template <class Key>
std::optional<Operator> operatorOf(Key key)
{
    switch (key) {
    case Key::Add: return Operator::Add;
    case Key::Subtract: return Operator::Subtract;
    case Key::Multiply: return Operator::Multiply;
    case Key::Divide: return Operator::Divide;
    default: return std::nullopt;
    }
}

extern const QString kDivideByZero; // "除数不能为零"
extern const QString kOverflow;     // "溢出"

// A step of a calculation that fails, with its message. Calculators throw it
// from a change to a copy of their state and keep the state as it was.
struct Failure {
    QString message;
};

// Runs change on a copy of state and keeps the copy only when nothing failed:
// then message is cleared; else it takes the failure's and state stays as it
// was. Whether the change was kept.
template <class State, class Change>
bool attempt(State &state, QString &message, Change change)
{
    State next = state;
    try {
        change(next);
    } catch (const Failure &f) {
        message = f.message;
        return false;
    }
    state = std::move(next);
    message.clear();
    return true;
}

// "+", "−", "×", "÷".
QString symbolOf(Operator op);
// v tamed; Failure kOverflow when v is out of range.
Number checked(const Number &v);
// a op b, checked; Failure kDivideByZero for a division by 0.
Number apply(const Number &a, Operator op, const Number &b);

} // namespace panekit
