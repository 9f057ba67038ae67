/*
 * Holds the tax and margin arithmetic. The tax rate field is read and bounded to 0–100. Tax is
 * added or removed with one part settled by the amount format. Cost, price and margin are each
 * derived from the other two.
 */
#include "TaxAndMargin.h"

namespace 财会计算 {

using panekit::Number;

const QString kZeroPrice = QStringLiteral("售价不能为零");
const QString kMarginTooHigh = QStringLiteral("利润率须小于100%");

std::optional<Number> readTaxRate(QStringView text)
{
    const std::optional<Number> rate = panekit::readNumber(text);
    if (!rate || *rate < 0 || *rate > 100)
        return std::nullopt;
    return rate;
}

TaxSplit addTax(const Number &net, const Number &rate, const AmountFormat &f)
{
    // Only the tax is settled, and gross is net plus that settled tax. Net 100 at 13 gives tax 13
    // and gross 113.
    const Number tax = settled(net * rate / 100, f);
    return {net, tax, net + tax};
}

TaxSplit removeTax(const Number &gross, const Number &rate, const AmountFormat &f)
{
    // Net is settled and tax is taken as what remains, so net and tax add back to gross. Gross 113
    // at 13 gives 113 ÷ 1.13 = 100.
    const Number net = settled(gross / (1 + rate / 100), f);
    return {net, gross - net, gross};
}

std::optional<Number> priceFrom(const Number &cost, const Number &margin)
{
    if (margin >= 100)
        return std::nullopt;
    return Number(cost / (1 - margin / 100));
}

Number costFrom(const Number &price, const Number &margin)
{
    return price * (1 - margin / 100);
}

std::optional<Number> marginOf(const Number &cost, const Number &price)
{
    if (price == 0)
        return std::nullopt;
    return Number((price - cost) / price * 100);
}

} // namespace 财会计算
