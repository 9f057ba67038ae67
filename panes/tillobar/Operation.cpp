/*
 * Works out the calculator's operations. The four common ones go through the kit's operator and
 * its checked apply. Δ% and 加成 are computed here, and 加成 uses priceFrom from TaxAndMargin.
 * applyPercent gives the % key's meaning for + − × ÷ and falls back to apply for the other two.
 */
#include "Operation.h"

#include "TaxAndMargin.h"

namespace 财会计算 {

using panekit::checked;
using panekit::Failure;
using panekit::Number;
using panekit::Operator;

namespace {

// The kit's operator for the four operations every calculator has.
std::optional<Operator> commonOperator(Operation op)
{
    // nullopt marks Δ% and 加成, which each caller then handles itself.
    switch (op) {
    case Operation::Add: return Operator::Add;
    case Operation::Subtract: return Operator::Subtract;
    case Operation::Multiply: return Operator::Multiply;
    case Operation::Divide: return Operator::Divide;
    default: return std::nullopt;
    }
}

} // namespace

QString symbolOf(Operation op)
{
    if (const std::optional<Operator> common = commonOperator(op))
        return panekit::symbolOf(*common);
    // Only two operations are left by this point, so anything that is not Δ% is 加成.
    return op == Operation::Change ? QStringLiteral("Δ%") : QStringLiteral("加成");
}

bool adds(Operation op)
{
    return op == Operation::Add || op == Operation::Subtract;
}

Number apply(const Number &a, Operation op, const Number &b)
{
    if (const std::optional<Operator> common = commonOperator(op))
        return panekit::apply(a, *common, b);
    if (op == Operation::Change) {
        // A change from zero has no percentage, so it fails as a division by zero. From 80 to 100
        // gives (100 − 80) ÷ 80 × 100 = 25.
        if (a == 0)
            throw Failure{panekit::kDivideByZero};
        return checked((b - a) / a * 100);
    }
    // op is 加成 here: a cost of 60 at a margin of 40 gives 60 ÷ (1 − 0.4) = 100.
    const std::optional<Number> price = priceFrom(a, b);
    if (!price)
        throw Failure{kMarginTooHigh};
    return checked(*price);
}

Number applyPercent(const Number &a, Operation op, const Number &b)
{
    switch (op) {
    case Operation::Add: return checked(a + a * b / 100);
    case Operation::Subtract: return checked(a - a * b / 100);
    case Operation::Multiply: return checked(a * b / 100);
    // The divisor is b ÷ 100 and goes through the kit's divide, so b = 0 fails as any division by
    // zero does. 50 ÷ 20 % is 50 ÷ 0.2 = 250.
    case Operation::Divide: return panekit::apply(a, Operator::Divide, b / 100);
    default: return apply(a, op, b);
    }
}

} // namespace 财会计算
