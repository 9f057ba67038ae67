#include "calc/money/CarCalc.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace 购车计算;

namespace {

using Writes = QList<std::pair<int, QString>>;

// The design texts of the twenty cost items with some replaced; field 0 holds
// an old total, which no step may add in.
Texts panel(const Texts &changed = {})
{
    const char *design[] = {"999999", "100000", "8547", "1430", "1075", "501", "650", "120", "0", "120", "100",
                            "30",     "30",     "90",   "130",  "250",  "300", "100", "120", "1050", "0"};
    Texts texts;
    for (int field = 0; field <= 20; ++field)
        texts[field] = design[field];
    for (auto [field, text] : changed.asKeyValueRange())
        texts[field] = text;
    return texts;
}

// A number of 1 followed by zeros, as the key filter lets a user type it.
QString digits(int zeros)
{
    return "1" + QString(zeros, '0');
}

// The fees after the insurances, fields 6 to 20 at their design texts:
// 650 + 120 + 0 + 120 + 100 + 30 + 30 + 90 + 130 + 250 + 300 + 100 + 120 + 1050 + 0 = 3090.

struct WorkOutCase {
    friend void PrintTo(const WorkOutCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    Texts changed;
    const char *surcharge, *damage, *nonDeductible, *total;
};

const WorkOutCase kWorkOutCases[] = {
    // 100000 ÷ 11.7 = 8547.0085; 900 + 175; (1430 + 1075) × 0.2;
    // 100000 + 8547.01 + 1430 + 1075 + 501 + 3090.
    {"DesignDefaults", {}, "8547.01", "1075", "501", "114643.01"},
    // 50万元限额 put 1925 into field 3, and field 5 still holds 501:
    // (1925 + 1075) × 0.2; 100000 + 8547.01 + 1925 + 1075 + 600 + 3090.
    {"LiabilityLimit50", {{Liability, "1925"}}, "8547.01", "1075", "600", "115237.01"},
    // 12820.5128; 1350 + 175; (1430 + 1525) × 0.2;
    // 150000 + 12820.51 + 1430 + 1525 + 591 + 3090.
    {"Price150000", {{Price, "150000"}}, "12820.51", "1525", "591", "169456.51"},
    // The total adds the texts just written: 8547.35043 → 8547.35,
    // 1075.036 → 1075.04, 501.008 → 501.01, and
    // 100004 + 8547.35 + 1430 + 1075.04 + 501.01 + 3090 = 114647.40, where the
    // unrounded fees would give 114647.39363.
    {"TotalOfTheWrittenTexts", {{Price, "100004"}}, "8547.35", "1075.04", "501.01", "114647.4"},
    // Blanks around a number and decimals in the fees: 120.5 + 0.25 more.
    {"DecimalFees", {{RoadToll, " 120.5 "}, {OtherFees, "0.25"}}, "8547.01", "1075", "501", "114643.76"},
    // A grouped price is 100000 in the fees as in the total.
    {"GroupedPrice", {{Price, "100,000"}}, "8547.01", "1075", "501", "114643.01"},
};

class WorkOutCarCase : public ::testing::TestWithParam<WorkOutCase> {};

TEST_P(WorkOutCarCase, WritesSurchargeDamageNonDeductibleThenTotal)
{
    const WorkOutCase &c = GetParam();
    const Outcome out = WorkOutCar(panel(c.changed));
    EXPECT_EQ(out.writes, (Writes{{Surcharge, c.surcharge},
                                  {VehicleDamage, c.damage},
                                  {NonDeductible, c.nonDeductible},
                                  {Total, c.total}}));
    EXPECT_EQ(out.message, "");
}

INSTANTIATE_TEST_SUITE_P(Prices, WorkOutCarCase, ::testing::ValuesIn(kWorkOutCases),
                         [](const auto &test) { return std::string(test.param.name); });

struct RefusedCase {
    friend void PrintTo(const RefusedCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    Texts changed;
    QString message;
};

const RefusedCase kMissingCases[] = {
    {"EmptyRoadToll", {{RoadToll, ""}}, "请填写：“养路费”"},
    {"RoadTollBeforeWarningTriangle", {{RoadToll, ""}, {WarningTriangle, ""}}, "请填写：“养路费”"},
    {"EmptyPrice", {{Price, ""}}, "请填写：“车辆购置价格”"},
    {"PriceBeforeAnyFee", {{Price, ""}, {Surcharge, ""}, {OtherFees, ""}}, "请填写：“车辆购置价格”"},
    {"BlankLockedPremium", {{Liability, "  "}, {Tray, ""}}, "请填写：“第三者责任险”"},
    {"PointAlone", {{OtherInsurance, "."}}, "请填写：“其它保险费用”"},
    {"UnitAfterTheNumber", {{RoadGuard, "30元"}}, "请填写：“无人道路看护费”"},
    {"LastItem", {{OtherFees, "-"}}, "请填写：“其它费用”"},
    // The items are checked in index order, whatever fails them.
    {"EmptyPriceBeforeATooLargeFee", {{Price, ""}, {RoadToll, digits(400)}}, "请填写：“车辆购置价格”"},
};

// A number is there, only too large to add up: the overflow message, before
// anything is written, never the message for an item left empty.
const RefusedCase kTooLargeCases[] = {
    // 1 followed by 309 zeros is just beyond the double range (1.8E+308).
    {"PriceJustBeyondTheDoubleRange", {{Price, digits(309)}}, "输入数据太大，无法计算！"},
    {"PriceOf400Digits", {{Price, digits(400)}}, "输入数据太大，无法计算！"},
    {"PriceInExponentForm", {{Price, "1e400"}}, "输入数据太大，无法计算！"},
    {"NegativeFee", {{OtherFees, "-1e400"}}, "输入数据太大，无法计算！"},
    // 1,000,000,… in 110 groups is 10^330; read only up to its first comma it
    // would be 1.
    {"GroupedDigits", {{RoadToll, "1" + QString(",000").repeated(110)}}, "输入数据太大，无法计算！"},
    {"TooLargePriceBeforeAnEmptyFee", {{Price, digits(400)}, {RoadToll, ""}}, "输入数据太大，无法计算！"},
};

class WorkOutCarRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(WorkOutCarRefused, OneMessageAndNothingWritten)
{
    const Outcome out = WorkOutCar(panel(GetParam().changed));
    EXPECT_EQ(out.message, GetParam().message);
    EXPECT_TRUE(out.writes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Missing, WorkOutCarRefused, ::testing::ValuesIn(kMissingCases),
                         [](const auto &test) { return std::string(test.param.name); });
INSTANTIATE_TEST_SUITE_P(TooLarge, WorkOutCarRefused, ::testing::ValuesIn(kTooLargeCases),
                         [](const auto &test) { return std::string(test.param.name); });

// 400 typed digits in each item in turn, the locked ones included.
TEST(WorkOutCar, EveryItemBeyondTheDoubleRangeIsTooLarge)
{
    for (int field = kFirstItem; field <= kLastItem; ++field) {
        SCOPED_TRACE(CarFieldNames[field].toString().toStdString());
        const Outcome out = WorkOutCar(panel({{field, digits(400)}}));
        EXPECT_EQ(out.message, "输入数据太大，无法计算！");
        EXPECT_TRUE(out.writes.isEmpty());
    }
}

TEST(WorkOutCar, OverflowInTheTotalKeepsTheFeesWrittenBeforeIt)
{
    const struct {
        const char *name;
        Texts changed;
        Writes writes;
    } cases[] = {
        // Two typed fees of 1E+308 each: their sum leaves the double range.
        {"two fees near the limit", {{OtherInsurance, digits(308)}, {OtherFees, digits(308)}},
         {{Surcharge, "8547.01"}, {VehicleDamage, "1075"}, {NonDeductible, "501"}}},
        // 1.7E+308 ÷ 11.7 = 1.45299145299145E+307 (no hundredths to round);
        // 1.7E+308 × 0.009 + 175 = 1.53E+306; (1430 + 1.53E+306) × 0.2 = 3.06E+305;
        // 1.7E+308 + 1.45E+307 + … is beyond 1.797E+308.
        {"price near the limit", {{Price, "1.7e308"}},
         {{Surcharge, "1.45299145299145E+307"}, {VehicleDamage, "1.53E+306"}, {NonDeductible, "3.06E+305"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome out = WorkOutCar(panel(c.changed));
        EXPECT_EQ(out.writes, c.writes);
        EXPECT_EQ(out.message, "输入数据太大，无法计算！");
    }
}

struct LimitCase {
    friend void PrintTo(const LimitCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    int item;
    QString limit;
    QString liability, theft, glassBreakage;
};

// The three lists' items, in order, and the premium each writes into its
// field. Theft and glass breakage cost 0.65 % and 0.12 % of the limit; the
// liability premium is a fixed amount per limit.
const LimitCase kLimitCases[] = {
    // 50,000 × 0.65 % = 325; 50,000 × 0.12 % = 60.
    {"Limit5", 0, "5万元限额", "1150", "325", "60"},
    // 100,000 × 0.65 % = 650; 100,000 × 0.12 % = 120.
    {"Limit10", 1, "10万元限额", "1430", "650", "120"},
    // 200,000 × 0.65 % = 1300; 200,000 × 0.12 % = 240.
    {"Limit20", 2, "20万元限额", "1650", "1300", "240"},
    // 500,000 × 0.65 % = 3250; 500,000 × 0.12 % = 600.
    {"Limit50", 3, "50万元限额", "1925", "3250", "600"},
    // 1,000,000 × 0.65 % = 6500; 1,000,000 × 0.12 % = 1200.
    {"Limit100", 4, "100万元限额", "2035", "6500", "1200"},
};

class CarPremium : public ::testing::TestWithParam<LimitCase> {};

TEST_P(CarPremium, EachListItemWritesItsPremium)
{
    const LimitCase &c = GetParam();
    EXPECT_EQ(kPremiums[c.item].limit.toString(), c.limit);
    EXPECT_EQ(PremiumText(Cover::Liability, c.item), c.liability) << "第三者责任险";
    EXPECT_EQ(PremiumText(Cover::Theft, c.item), c.theft) << "全车盗抢险";
    EXPECT_EQ(PremiumText(Cover::GlassBreakage, c.item), c.glassBreakage) << "玻璃单独破碎险";
}

INSTANTIATE_TEST_SUITE_P(ListItems, CarPremium, ::testing::ValuesIn(kLimitCases),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(PremiumText, NothingWithoutAChosenLimit)
{
    for (Cover cover : {Cover::Liability, Cover::Theft, Cover::GlassBreakage}) {
        EXPECT_EQ(PremiumText(cover, -1), "");
        EXPECT_EQ(PremiumText(cover, 5), "");
    }
    EXPECT_EQ(PremiumText(Cover::Theft, 0), "325");
}

} // namespace
