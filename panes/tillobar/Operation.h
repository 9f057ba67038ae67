#pragma once
// The operations the accounting calculator takes amounts with: the four of
// every calculator, Δ% (the change from one amount to another, in percent)
// and 加成 (a cost marked up to a price at a margin on that price).
#include "kit/ExactNumber.h"

namespace 财会计算 {

enum class Operation { Add, Subtract, Multiply, Divide, Change, MarkUp };

// "+", "−", "×", "÷", "Δ%", "加成".
QString symbolOf(Operation op);
// Whether the amount after it is added or subtracted: + and −.
bool adds(Operation op);

// a op b, checked:
//   a Δ% b = (b − a) ÷ a × 100      a = 0: kDivideByZero
//   a 加成 b = a ÷ (1 − b ÷ 100)    b ≥ 100: kMarginTooHigh (TaxAndMargin.h)
panekit::Number apply(const panekit::Number &a, Operation op, const panekit::Number &b);

// a op b %, checked:
//   a + b % = a + a × b ÷ 100    a − b % = a − a × b ÷ 100
//   a × b % = a × b ÷ 100        a ÷ b % = a ÷ (b ÷ 100)
// Δ% and 加成 already take b in percent: a op b.
panekit::Number applyPercent(const panekit::Number &a, Operation op, const panekit::Number &b);

} // namespace 财会计算
