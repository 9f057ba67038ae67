/*
 * Gives each Op its binding level, its sign and its arithmetic. + − × ÷ go to panekit's operators,
 * while xʸ is worked here through panekit::power.
 */
#include "Operators.h"

namespace 普通计算 {

const QString kInvalidInput = QStringLiteral("无效输入");

namespace {

int precedence(Op op)
{
    switch (op) {
    case Op::Add: case Op::Subtract: return 1;
    case Op::Multiply: case Op::Divide: return 2;
    case Op::Power: return 3;
    }
    return 0;
}

panekit::Operator arithmeticOf(Op op)
{
    switch (op) {
    case Op::Subtract: return panekit::Operator::Subtract;
    case Op::Multiply: return panekit::Operator::Multiply;
    case Op::Divide: return panekit::Operator::Divide;
    // Power also falls to Add here, but symbolOf and apply deal with Power before they call this.
    default: return panekit::Operator::Add;
    }
}

} // namespace

bool goesFirst(Op waiting, Op next)
{
    // Power waiting before another power does not go first, so powers group from the right. For 2
    // xʸ 3 xʸ 2, 3^2 = 9 is worked first, then 2^9 = 512.
    if (waiting == Op::Power && next == Op::Power)
        return false;
    return precedence(waiting) >= precedence(next);
}

QString symbolOf(Op op)
{
    return op == Op::Power ? QStringLiteral("^") : panekit::symbolOf(arithmeticOf(op));
}

panekit::Number apply(const panekit::Number &a, Op op, const panekit::Number &b)
{
    if (op != Op::Power)
        return panekit::apply(a, arithmeticOf(op), b);
    const std::optional<panekit::Number> r = panekit::power(a, b);
    // A power that panekit::power cannot give is reported as invalid input.
    if (!r)
        throw panekit::Failure{kInvalidInput};
    return *r;
}

} // namespace 普通计算
