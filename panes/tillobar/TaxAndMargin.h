#pragma once
// The tax keys (税前, 税后) and the cost, price and margin keys (成本, 售价,
// 利润率) of the accounting calculator. Rates and margins are percentages.
#include "AmountFormat.h"

namespace 财会计算 {

constexpr int kDefaultTaxRate = 13;

extern const QString kZeroPrice;     // "售价不能为零"
extern const QString kMarginTooHigh; // "利润率须小于100%"

// The tax rate field's text as a percentage from 0 to 100, or nullopt.
std::optional<panekit::Number> readTaxRate(QStringView text);

// A price without tax, the tax on it and the price with tax; net + tax = gross.
struct TaxSplit {
    panekit::Number net, tax, gross;
};

// 税后, from the price without tax:
//   tax = net × rate ÷ 100, settled; gross = net + tax
TaxSplit addTax(const panekit::Number &net, const panekit::Number &rate, const AmountFormat &f);
// 税前, from the price with tax:
//   net = gross ÷ (1 + rate ÷ 100), settled; tax = gross − net
TaxSplit removeTax(const panekit::Number &gross, const panekit::Number &rate, const AmountFormat &f);

// The margin is the share of the selling price that is profit:
//   margin = (price − cost) ÷ price × 100

// price = cost ÷ (1 − margin ÷ 100); nullopt for a margin of 100 or more.
std::optional<panekit::Number> priceFrom(const panekit::Number &cost, const panekit::Number &margin);
// cost = price × (1 − margin ÷ 100)
panekit::Number costFrom(const panekit::Number &price, const panekit::Number &margin);
// margin = (price − cost) ÷ price × 100; nullopt for a price of 0.
std::optional<panekit::Number> marginOf(const panekit::Number &cost, const panekit::Number &price);

} // namespace 财会计算
