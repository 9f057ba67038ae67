/*
 * Replays a calculation's items into running totals; each item takes the previous total through
 * usedTotal, so the first amount stays as typed and later totals are settled.
 */
#include "Calculation.h"

namespace 财会计算 {

using panekit::Number;

std::vector<Number> workOut(std::span<const Item> items, const AmountFormat &f)
{
    std::vector<Number> totals;
    totals.reserve(items.size());
    for (const Item &item : items) {
        if (totals.empty()) {
            totals.push_back(item.amount);
            continue;
        }
        const Number a = usedTotal(totals, totals.size() - 1, f);
        // A later item with no operation adds.
        const Operation op = item.operation.value_or(Operation::Add);
        totals.push_back(item.percent ? applyPercent(a, op, item.amount) : apply(a, op, item.amount));
    }
    return totals;
}

Number usedTotal(std::span<const Number> totals, size_t i, const AmountFormat &f)
{
    return i == 0 ? totals[0] : settled(totals[i], f);
}

} // namespace 财会计算
