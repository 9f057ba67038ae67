#pragma once
// Arithmetic for the calculators that stops at the first error: a nonzero
// number divided by zero throws DivisionByZero; any value beyond the double
// range, and 0 ÷ 0, throws Overflow. The error trap (calc/Calculation.h)
// turns either into a message. Every Num is finite, so each operation only
// has to check its own result.
#include <cmath>
#include <compare>
#include <exception>

namespace checked {

struct DivisionByZero : std::exception {};
struct Overflow : std::exception {};

class Num {
public:
    // Implicit, so constants and readings mix freely with checked values.
    Num(double value) : value_(value)
    {
        if (!std::isfinite(value)) throw Overflow{};
    }

    double value() const { return value_; }

    friend Num operator+(Num a, Num b) { return a.value_ + b.value_; }
    friend Num operator-(Num a, Num b) { return a.value_ - b.value_; }
    friend Num operator*(Num a, Num b) { return a.value_ * b.value_; }
    friend Num operator/(Num a, Num b)
    {
        if (b.value_ == 0 && a.value_ != 0) throw DivisionByZero{};
        return a.value_ / b.value_; // 0 ÷ 0 is not a number: Overflow
    }
    friend auto operator<=>(const Num &, const Num &) = default;

private:
    double value_;
};

} // namespace checked
