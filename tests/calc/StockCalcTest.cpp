#include "calc/money/StockCalc.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace 股票计算;

namespace {

using Writes = QList<std::pair<int, QString>>;

// The panel's texts with these inputs; the outputs hold an earlier
// calculation's texts, so a skipped step shows.
Texts panel(QString price, QString quantity, QString rate, QString sell)
{
    Texts texts;
    texts[BuyPrice] = price;
    texts[Quantity] = quantity;
    texts[CommissionRate] = rate;
    texts[SellPrice] = sell;
    texts[BuyCost] = "100";
    texts[SellCost] = "200";
    texts[TotalFees] = "300";
    texts[ProfitLoss] = "400";
    return texts;
}

// What the panel does with a calculation's writes.
void show(Texts &texts, const Outcome &outcome)
{
    for (const auto &[field, text] : outcome.writes) texts[field] = text;
}

struct ProfitLossCase {
    int market;
    const char *price, *quantity, *rate, *sell;
    const char *buyCost, *sellCost, *total, *profit;
};

const ProfitLossCase kProfitLossCases[] = {
    // Price 10, 1000 shares, rate 0.3 %, sold at 12.
    {ShanghaiA, "10", "1000", "0.3", "12", "31", "49", "80", "1920"},
    {ShanghaiB, "10", "1000", "0.3", "12", "35", "54", "89", "1911"},
    {ShenzhenA, "10", "1000", "0.3", "12", "31.875", "50.25", "82.125", "1917.88"}, // 1917.875
    {ShenzhenB, "10", "1000", "0.3", "12", "33.41", "52.092", "85.502", "1914.5"},
    // Small trades: on 上海A股 commissions and share-count fees are raised to
    // their minimums; on 上海B股 a commission of 1.5 is above the minimum of 1.
    {ShanghaiA, "5", "100", "0.3", "6", "6", "6.6", "12.6", "87.4"},
    {ShanghaiB, "5", "100", "0.3", "6", "1.75", "2.7", "4.45", "95.55"},
    // An empty rate reads as 0: both commissions are the minimum.
    {ShanghaiA, "10", "1000", "", "12", "6", "18", "24", "1976"},
    // Commissions of 1.5 and 1.8 are raised to 5 on the Shenzhen markets too.
    // 深圳A股: 5 + 0.07375 + 0.02; 5 + 0.0885 + 0.024 + 0.6; 100 − 10.80625.
    {ShenzhenA, "5", "100", "0.3", "6", "5.09375", "5.7125", "10.80625", "89.19"},
    // 深圳B股: 5 + 0.1505 + 0.02; 5 + 0.1806 + 0.024 + 0.6; 100 − 10.9751.
    {ShenzhenB, "5", "100", "0.3", "6", "5.1705", "5.8046", "10.9751", "89.02"},
};

TEST(StockProfitLoss, WritesTheFourResultsInOrder)
{
    for (const ProfitLossCase &c : kProfitLossCases) {
        SCOPED_TRACE(testing::Message() << "market " << c.market << ", price " << c.price);
        const Outcome out = WorkOutStock(panel(c.price, c.quantity, c.rate, c.sell), ItemProfitLoss, c.market);
        EXPECT_EQ(out.writes, (Writes{{BuyCost, c.buyCost}, {SellCost, c.sellCost},
                                      {TotalFees, c.total}, {ProfitLoss, c.profit}}));
        EXPECT_EQ(out.message, "");
    }
}

TEST(StockBreakEvenPrice, WritesBuyCostThenPriceIntoSellField)
{
    const struct {
        int market;
        const char *price, *quantity;
        const char *buyCost, *breakEven;
    } cases[] = {
        {ShanghaiA, "10", "1000", "31", "10.07"},
        {ShanghaiB, "10", "1000", "35", "10.08"},
        {ShenzhenA, "10", "1000", "31.875", "10.07"},
        {ShenzhenB, "10", "1000", "33.41", "10.08"},
        // The sale's share-count fee counts without its minimum: 506.1 ÷ 99.6.
        {ShanghaiA, "5", "100", "6", "5.08"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "market " << c.market << ", price " << c.price);
        const Outcome out = WorkOutStock(panel(c.price, c.quantity, "0.3", "12"), ItemBreakEven, c.market);
        EXPECT_EQ(out.writes, (Writes{{BuyCost, c.buyCost}, {SellPrice, c.breakEven}}));
        EXPECT_EQ(out.message, "");
    }
}

TEST(StockBreakEvenPrice, SellingAtTheRoundedPriceLeavesASmallLoss)
{
    Texts texts = panel("10", "1000", "0.3", "12");
    show(texts, WorkOutStock(texts, ItemBreakEven, ShanghaiA));
    ASSERT_EQ(texts[SellPrice], "10.07");
    EXPECT_EQ(WorkOutStock(texts, ItemProfitLoss, ShanghaiA).writes,
              (Writes{{BuyCost, "31"}, {SellCost, "41.28"}, {TotalFees, "72.28"}, {ProfitLoss, "-2.28"}}));
}

TEST(StockBreakEvenPrice, NoPriceWithoutAPurchaseOrAtZeroOrBelow)
{
    const struct {
        const char *name;
        int market;
        const char *price, *rate;
    } cases[] = {
        // "10元" passes the price check but not the numeric test: nothing is
        // bought, and a price recovering only the sale's share-count fee
        // (1 over a denominator of 1000 − 998 − 1) belongs to no trade.
        {"nothing bought", ShanghaiA, "10元", "99.8"},
        // ... nor does 0 ÷ 0 over 1000 − 998.5 − 0.5 − 1.
        {"nothing bought, nothing over nothing", ShanghaiB, "10元", "99.85"},
        // A commission of the whole sale or more: 1000 − 1000 − 1 below the line.
        {"commission of 100 %", ShanghaiA, "10", "100"},
        {"commission above 100 %", ShenzhenB, "10", "150"},
        // (0.001 × 1000 + 1.0005) ÷ 995.5 rounds to 0.
        {"rounds to zero", ShanghaiB, "0.001", "0.3"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome out = WorkOutStock(panel(c.price, "1000", c.rate, "12"), ItemBreakEven, c.market);
        EXPECT_TRUE(out.writes.isEmpty()) << "not even the buy cost";
        EXPECT_EQ(out.message, "无法计算保本卖出价格，请检查输入数据！");
    }
}

TEST(WorkOutStock, ChecksPriceThenQuantityBeforeAnything)
{
    const struct {
        const char *price, *quantity, *message;
    } cases[] = {
        {"", "99", "请填写：股票买入价格"},
        {"0.00", "1000", "请填写：股票买入价格"},
        {"元", "1000", "请填写：股票买入价格"},
        {"10", "99", "股票买入少于100股！"},
        {"10", "", "股票买入少于100股！"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "price '" << c.price << "', quantity '" << c.quantity << "'");
        for (int item : {int{ItemProfitLoss}, int{ItemBreakEven}, 2}) {
            const Outcome out = WorkOutStock(panel(c.price, c.quantity, "0.3", "12"), item, ShanghaiA);
            EXPECT_EQ(out.message, c.message);
            EXPECT_TRUE(out.writes.isEmpty());
        }
    }
    EXPECT_EQ(WorkOutStock(panel("10", "100", "0.3", "12"), ItemProfitLoss, ShanghaiA).message, "");
}

TEST(WorkOutStock, UnknownItemOrMarketRunsNothing)
{
    const struct {
        int item, market;
    } cases[] = {{2, ShanghaiA}, {-1, ShanghaiA}, {ItemProfitLoss, 4}, {ItemBreakEven, -1}};
    for (const auto &c : cases) {
        const Outcome out = WorkOutStock(panel("10", "1000", "0.3", "12"), c.item, c.market);
        EXPECT_TRUE(out.writes.isEmpty()) << c.item << ", " << c.market;
        EXPECT_EQ(out.message, "");
    }
}

TEST(StockProfitLoss, StepsWhoseInputsAreNotNumbersKeepTheirFields)
{
    // No sell price: the sell cost keeps its old text, so the total and the
    // profit, which would read it, keep theirs too.
    EXPECT_EQ(WorkOutStock(panel("10", "1000", "0.3", ""), ItemProfitLoss, ShanghaiA).writes,
              (Writes{{BuyCost, "31"}}));

    // A price that reads as 10 but is not a number: only the sell side runs.
    EXPECT_EQ(WorkOutStock(panel("10元", "1000", "0.3", "12"), ItemProfitLoss, ShanghaiA).writes,
              (Writes{{SellCost, "49"}}));
}

TEST(StockProfitLoss, NeverAddsAnEarlierPresssCostToANewOne)
{
    Texts texts = panel("10", "1000", "0.3", "12");
    show(texts, WorkOutStock(texts, ItemProfitLoss, ShanghaiA));
    ASSERT_EQ(texts[TotalFees], "80");

    // The user empties the sell price and buys at 20 instead: the old sell
    // cost 49 plus the new buy cost 61 would be a figure of no trade.
    texts[SellPrice] = "";
    texts[BuyPrice] = "20";
    show(texts, WorkOutStock(texts, ItemProfitLoss, ShanghaiA));
    EXPECT_EQ(texts[BuyCost], "61");
    EXPECT_EQ(texts[SellCost], "49");
    EXPECT_EQ(texts[TotalFees], "80");
    EXPECT_EQ(texts[ProfitLoss], "1920");
}

TEST(WorkOutStock, DivisionByZeroIsReportedAfterTheBuyCost)
{
    // These rates leave a break-even denominator of exactly 0 on 1000 shares:
    // 1000 − 999 − 1 and 1000 − 998.5 − 0.5 − 1.
    const struct {
        int market;
        const char *rate, *buyCost;
    } cases[] = {
        {ShanghaiA, "99.9", "9991"},
        {ShanghaiB, "99.85", "9990"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "market " << c.market);
        const Outcome out = WorkOutStock(panel("10", "1000", c.rate, "12"), ItemBreakEven, c.market);
        EXPECT_EQ(out.writes, (Writes{{BuyCost, c.buyCost}}));
        EXPECT_EQ(out.message, "请正确输入“股票买入数量”！");
    }
}

TEST(WorkOutStock, OverflowIsReportedKeepingEarlierWrites)
{
    // All on 上海B股.
    const struct {
        const char *name;
        int item;
        Texts texts;
        Writes writes;
    } cases[] = {
        // 1e306 × 1000 leaves the double range after field 6 is written.
        {"sell amount overflows", ItemProfitLoss, panel("10", "1000", "0.3", "1e306"), {{BuyCost, "35"}}},
        // Q × S − Q × P overflows for a negative price, after three writes.
        {"profit overflows", ItemProfitLoss, panel("-17", "1e307", "0.3", "17"),
         {{BuyCost, "-8.5E+304"}, {SellCost, "7.65E+305"}, {TotalFees, "6.8E+305"}}},
        // A rate that reads beyond the double range.
        {"rate reading overflows", ItemProfitLoss, panel("10", "1000", "1e400", "12"), {}},
        {"price reading overflows", ItemProfitLoss, panel("1e400", "1000", "0.3", "12"), {}},
        // A sell price too large to be a number is no missing one: the sale
        // is not skipped in silence.
        {"sell price beyond the double range", ItemProfitLoss, panel("10", "1000", "0.3", QString(400, u'9')),
         {{BuyCost, "35"}}},
        // 1,000,000,… in 110 groups reads 1 up to its first comma, but is 10^330.
        {"grouped price beyond the double range", ItemProfitLoss,
         panel("1" + QString(",000").repeated(110), "1000", "0.3", "12"), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome out = WorkOutStock(c.texts, c.item, ShanghaiB);
        EXPECT_EQ(out.writes, c.writes);
        EXPECT_EQ(out.message, "输入数据太大，无法计算！");
    }
}

TEST(CurrencyOf, NamesEachMarketsCurrency)
{
    EXPECT_EQ(CurrencyOf(ShanghaiA), "元");
    EXPECT_EQ(CurrencyOf(ShanghaiB), "美元");
    EXPECT_EQ(CurrencyOf(ShenzhenA), "元");
    EXPECT_EQ(CurrencyOf(ShenzhenB), "港元");
    EXPECT_EQ(CurrencyOf(4), "");
    EXPECT_EQ(CurrencyOf(-1), "");
}

} // namespace
