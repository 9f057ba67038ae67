#pragma once
// A calculation as the amounts it took, in order, so that it can be checked
// amount by amount (复核) and worked out again when one is corrected (更正).
#include "AmountFormat.h"
#include "Operation.h"

#include <span>
#include <vector>

namespace 财会计算 {

struct Item {
    std::optional<Operation> operation; // what took it in; none for the first amount
    panekit::Number amount;             // as used: a typed amount exactly, a result as shown
    bool percent = false;               // taken by %: a + b % and the like
    // A result followed it ("=", "%", a repeated "="): that result as it
    // joined the grand total.
    std::optional<panekit::Number> joined = std::nullopt;
};

// The running totals after each item, as the keys work them out:
//   total₁ = amount₁
//   totalᵢ = usedᵢ₋₁ opᵢ amountᵢ   (with % for a percent item, Operation.h)
// Not yet rounded. Throws panekit::Failure as the keys would.
std::vector<panekit::Number> workOut(std::span<const Item> items, const AmountFormat &f);

// usedᵢ: the total after item i as the next item takes it. The first amount
// is used as it is (as typed), a later total as shown (settled).
panekit::Number usedTotal(std::span<const panekit::Number> totals, size_t i, const AmountFormat &f);

} // namespace 财会计算
