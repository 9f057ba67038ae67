#include "calc/money/StockCalc.h"

#include "calc/NumberText.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>

namespace 股票计算 {
namespace {

using calc::Num;
using calc::Run;
using numtext::round2;

// A market fee is rate × base ÷ per: the share-count fee is charged on the
// quantity, an amount fee on the money traded.
enum class Basis { ShareCount, Amount };

struct Fee {
    Basis basis;
    double rate;
    double per;
    std::optional<double> minimum = std::nullopt; // raised to this when below it
};

struct Schedule {
    QStringView currency;
    double minCommission;
    std::initializer_list<Fee> fees; // added in this order
};

// The markets by their index in Combo_交易对象. The break-even price takes
// the amount fees as rates on the quantity, and adds the share-count fee of
// the sale (without its minimum) to the money to recover.
const Schedule kSchedules[] = {
    // Currency Minimum  Market fees on a trade of amount X and quantity Q
    {u"元",   5, {{Basis::ShareCount, 0.1, 100, 1}}},                             // 上海A股
    {u"美元", 1, {{Basis::Amount, 0.05, 100}}},                                   // 上海B股
    {u"元",   5, {{Basis::Amount, 0.1475, 1000}, {Basis::Amount, 0.04, 1000}}}, // 深圳A股
    {u"港元", 5, {{Basis::Amount, 0.301, 1000}, {Basis::Amount, 0.04, 1000}}},  // 深圳B股
};

const Schedule *scheduleOf(int market)
{
    if (market < 0 || market >= std::ssize(kSchedules)) return nullptr;
    return &kSchedules[market];
}

Num atLeast(Num value, double minimum) { return value < minimum ? minimum : value; }

Num bareFee(const Fee &fee, Num base) { return base * fee.rate / fee.per; }

Num charge(const Fee &fee, Num base)
{
    const Num value = bareFee(fee, base);
    return fee.minimum ? atLeast(value, *fee.minimum) : value;
}

// Charged on the sell side only.
Num sellTax(Num base) { return base * 0.1 / 100; }

// Commission, raised to the market's minimum, then the market's fees.
Num tradeCost(const Run &run, const Schedule &market, Num amount, Num quantity)
{
    Num cost = atLeast(run.read(CommissionRate) * amount / 100, market.minCommission);
    for (const Fee &fee : market.fees)
        cost = cost + charge(fee, fee.basis == Basis::ShareCount ? quantity : amount);
    return cost;
}

struct Purchase {
    Num amount = 0;
    Num cost = 0;
};

// First step of both routines; nothing bought when price or quantity is not
// a number.
Purchase buyStep(Run &run, const Schedule &market)
{
    if (!run.numeric({BuyPrice, Quantity})) return {};
    const Num quantity = run.read(Quantity);
    const Num amount = run.read(BuyPrice) * quantity;
    const Num cost = tradeCost(run, market, amount, quantity);
    run.write(BuyCost, cost);
    return {amount, cost};
}

void StockProfitLoss(Run &run, const Schedule &market)
{
    buyStep(run, market);
    if (run.numeric({Quantity, SellPrice})) {
        const Num quantity = run.read(Quantity);
        const Num amount = run.read(SellPrice) * quantity;
        run.write(SellCost, tradeCost(run, market, amount, quantity) + sellTax(amount));
    }
    // Steps that read results only read this press's own: old texts belong
    // to another trade.
    if (run.wrote({BuyCost, SellCost}))
        run.write(TotalFees, run.read(BuyCost) + run.read(SellCost));
    if (run.wrote({TotalFees})) {
        const Num quantity = run.read(Quantity);
        const Num profit = quantity * run.read(SellPrice) - quantity * run.read(BuyPrice) - run.read(TotalFees);
        run.write(ProfitLoss, round2(profit.value()));
    }
}

// Nothing bought, or a price of zero or less (a commission of 100 % or
// more), is no price to sell at: the press changes no field.
void noBreakEvenPrice(Run &run)
{
    run.refuse(QStringLiteral("无法计算保本卖出价格，请检查输入数据！"));
}

// The sale's commission is taken at the bare rate, with no minimum: the
// price is the solution of a linear equation.
void StockBreakEvenPrice(Run &run, const Schedule &market)
{
    const Purchase bought = buyStep(run, market);
    if (!run.wrote({BuyCost}))
        return noBreakEvenPrice(run);
    const Num quantity = run.read(Quantity);
    Num numerator = bought.amount + bought.cost;
    Num denominator = quantity - run.read(CommissionRate) * quantity / 100;
    for (const Fee &fee : market.fees) {
        if (fee.basis == Basis::ShareCount)
            numerator = numerator + bareFee(fee, quantity);
        else
            denominator = denominator - bareFee(fee, quantity);
    }
    denominator = denominator - sellTax(quantity);
    const Num price = round2((numerator / denominator).value());
    if (price <= 0)
        return noBreakEvenPrice(run);
    run.write(SellPrice, price);
}

void runItem(Run &run, int item, int market)
{
    const Schedule *schedule = scheduleOf(market);
    if (!schedule) return;
    if (item == ItemProfitLoss) StockProfitLoss(run, *schedule);
    if (item == ItemBreakEven) StockBreakEvenPrice(run, *schedule);
}

} // namespace

Outcome WorkOutStock(const Texts &texts, int item, int market)
{
    return calc::trapped(texts, [item, market](Run &run) {
        if (run.read(BuyPrice) == 0) // the empty text reads as 0 too
            return run.say(QStringLiteral("请填写：股票买入价格"));
        if (run.read(Quantity) < 100)
            return run.say(QStringLiteral("股票买入少于100股！"));
        runItem(run, item, market);
    }, {.divisionByZero = QStringLiteral("请正确输入“股票买入数量”！")});
}

QString CurrencyOf(int market)
{
    const Schedule *schedule = scheduleOf(market);
    return schedule ? schedule->currency.toString() : QString();
}

} // namespace 股票计算
