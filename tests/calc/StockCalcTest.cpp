#include "calc/money/StockCalc.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace 股票计算;

namespace {

using Writes = QList<std::pair<int, QString>>;

// The panel's texts with these inputs; the outputs hold an earlier
// calculation's texts, so a skipped step shows.
StockTexts panel(QString price, QString quantity, QString rate, QString sell)
{
    StockTexts texts;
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
void show(StockTexts &texts, const Outcome &outcome)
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
    StockTexts texts = panel("10", "1000", "0.3", "12");
    show(texts, WorkOutStock(texts, ItemBreakEven, ShanghaiA));
    ASSERT_EQ(texts[SellPrice], "10.07");
    EXPECT_EQ(WorkOutStock(texts, ItemProfitLoss, ShanghaiA).writes,
              (Writes{{BuyCost, "31"}, {SellCost, "41.28"}, {TotalFees, "72.28"}, {ProfitLoss, "-2.28"}}));
}

TEST(StockBreakEvenPrice, WithoutANumericPriceOnlyTheFeesAreRecovered)
{
    // "10元" passes the price check but not the numeric test: nothing is
    // bought and field 6 keeps its text; the sale recovers just its own
    // share-count fee of 1 over a denominator of 1000 − 998 − 1.
    const Outcome out = WorkOutStock(panel("10元", "1000", "99.8", "12"), ItemBreakEven, ShanghaiA);
    EXPECT_EQ(out.writes, (Writes{{SellPrice, "1"}}));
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
    // No sell price: fields 7 and 9 keep their texts, and the total is the
    // new buy cost plus the old sell cost.
    EXPECT_EQ(WorkOutStock(panel("10", "1000", "0.3", ""), ItemProfitLoss, ShanghaiA).writes,
              (Writes{{BuyCost, "31"}, {TotalFees, "231"}}));

    // Neither cost field a number: no total either.
    StockTexts texts = panel("10", "1000", "0.3", "");
    texts[SellCost] = "";
    EXPECT_EQ(WorkOutStock(texts, ItemProfitLoss, ShanghaiA).writes, (Writes{{BuyCost, "31"}}));

    // A price that reads as 10 but is not a number: only the sell side runs,
    // and the total adds the old buy cost.
    EXPECT_EQ(WorkOutStock(panel("10元", "1000", "0.3", "12"), ItemProfitLoss, ShanghaiA).writes,
              (Writes{{SellCost, "49"}, {TotalFees, "149"}}));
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

TEST(WorkOutStock, OtherArithmeticErrorsEndQuietlyKeepingEarlierWrites)
{
    // All on 上海B股.
    const struct {
        const char *name;
        int item;
        StockTexts texts;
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
        // Nothing bought and no share-count fee to recover, over a zero
        // denominator: 0 ÷ 0.
        {"zero over zero", ItemBreakEven, panel("10元", "1000", "99.85", "12"), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome out = WorkOutStock(c.texts, c.item, ShanghaiB);
        EXPECT_EQ(out.writes, c.writes);
        EXPECT_EQ(out.message, "");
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
