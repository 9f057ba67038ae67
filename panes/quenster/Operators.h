#pragma once
// The standard calculator's operators: + − × ÷ and xʸ, how tightly each
// binds, its sign in the expression line and what it does.
#include "kit/ExactNumber.h"

namespace 普通计算 {

enum class Op { Add, Subtract, Multiply, Divide, Power };

extern const QString kInvalidInput; // "无效输入"

// Whether an operator waiting on the left is worked out before `next` is
// taken: xʸ binds before × ÷, which bind before + −; an equal one goes first
// (1 − 2 + 3 is (1 − 2) + 3), but for xʸ, which waits for the one on its
// right (2 xʸ 3 xʸ 2 is 2^9).
bool goesFirst(Op waiting, Op next);

// "+", "−", "×", "÷", "^".
QString symbolOf(Op op);

// a op b, checked against the range; panekit::Failure kDivideByZero for a
// division by 0 and for 0 to a negative power, kInvalidInput for a negative
// number to a power that is not whole.
panekit::Number apply(const panekit::Number &a, Op op, const panekit::Number &b);

} // namespace 普通计算
