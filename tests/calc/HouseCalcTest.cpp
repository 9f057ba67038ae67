#include "calc/money/HouseCalc.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace 购房能力评估计算;

namespace {

using Writes = QList<std::pair<int, QString>>;

constexpr QStringView k20Years = u"20年(240期)";
constexpr QStringView k30Years = u"30年(360期)";

struct Inputs {
    QString cash, monthly, area, fund = "2", deed = "1";
};

// The panel's texts with these inputs; the outputs hold an earlier
// calculation's texts.
Texts panel(const Inputs &in)
{
    Texts texts{{Cash, in.cash}, {Monthly, in.monthly}, {Area, in.area}, {FundRatio, in.fund}, {DeedTaxRate, in.deed}};
    for (int field = TotalPrice; field <= RegistrationFee; ++field)
        texts[field] = "9";
    return texts;
}

// Fields 5 to 12 written in order: total, unit price, deed tax, fund, down
// payment, insurance, lawyer; the registration fee is always "200~500".
Writes results(const QStringList &seven)
{
    Writes writes;
    for (int i = 0; i < seven.size(); ++i)
        writes.append({TotalPrice + i, seven[i]});
    writes.append({RegistrationFee, "200~500"});
    return writes;
}

struct ResultCase {
    friend void PrintTo(const ResultCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    Inputs inputs;
    QStringView term;
    QStringList results;
};

const ResultCase kResultCases[] = {
    // 3000 ÷ 69.241 = 43.33: L = 430,000 below the cap 640,000; T = 160,000 + 430,000.
    // Unit 590,000 ÷ 90; deed tax 1 %, fund 2 %; 295 × 16.3229 = 4815.2555.
    {"WorkedRowArea90", {"20", "3000", "90"}, k20Years,
     {"590000", "6555.56", "5900", "11800", "118000", "4815.26", "1770"}},
    // From 120 m² the deed tax is tiered: R(2 × 471,999.6 + 4 × 118,000.4) ÷ 100.
    {"WorkedRowArea150", {"20", "3000", "150"}, k20Years,
     {"590000", "3933.33", "14160.01", "11800", "118000", "4815.26", "1770"}},
    // 5000 ÷ 57.282 = 87.29 lends 870,000, above the cap 320,000; 200 × 22.1323.
    {"WorkedRowCapped", {"10", "5000", "100"}, k30Years,
     {"400000", "4000", "4000", "8000", "80000", "4426.46", "1200"}},
    // Just below 120 m² the deed-tax field applies: 3 % of 590,000.
    {"Area119_99TakesTheRate", {"20", "3000", "119.99", "2", "3"}, k20Years,
     {"590000", "4917.08", "17700", "11800", "118000", "4815.26", "1770"}},
    // At 120 m² it does not: R(2 × 590,000.4 + 4 × (−0.4)) ÷ 100 = 11799.99.
    {"Area120IsTiered", {"20", "3000", "120", "2", "3"}, k20Years,
     {"590000", "4916.67", "11799.99", "11800", "118000", "4815.26", "1770"}},
    // The cap is C × 3.2 = 394,880 itself, no whole units: T = 98,720 + 394,880.
    {"CapIsNotRoundedToUnits", {"12.34", "3000", "100"}, k20Years,
     {"493600", "4936", "4936", "9872", "98720", "4028.49", "1480.8"}},
    // Any large monthly amount: T = 4 C and the down payment 0.8 C.
    {"HugeMonthlyGivesFourTimesTheCash", {"10", "99999999", "100"}, k20Years,
     {"400000", "4000", "4000", "8000", "80000", "3264.58", "1200"}},
    // 2942.7425 ÷ 69.241 is exactly 42.5 units: down to 42.
    {"HalfUnitRoundsDownToEven", {"100", "2942.7425", "100"}, k20Years,
     {"1220000", "12200", "12200", "24400", "244000", "9956.97", "3660"}},
    // 3011.9835 ÷ 69.241 is exactly 43.5 units: up to 44.
    {"HalfUnitRoundsUpToEven", {"100", "3011.9835", "100"}, k20Years,
     {"1240000", "12400", "12400", "24800", "248000", "10120.2", "3720"}},
    // A leading or trailing point passes: ".5" m² and 5. 万元.
    {"LeadingPointPasses", {"20", "3000", ".5"}, k20Years,
     {"590000", "1180000", "5900", "11800", "118000", "4815.26", "1770"}},
    {"TrailingPointPasses", {"5.", "3000", "90"}, k20Years,
     {"200000", "2222.22", "2000", "4000", "40000", "1632.29", "600"}},
};

class HouseResultsTest : public ::testing::TestWithParam<ResultCase> {};

TEST_P(HouseResultsTest, WritesTheEightFieldsInOrder)
{
    const ResultCase &c = GetParam();
    const Outcome out = WorkOutHouse(panel(c.inputs), c.term);
    EXPECT_EQ(out.writes, results(c.results));
    EXPECT_EQ(out.message, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, HouseResultsTest, ::testing::ValuesIn(kResultCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct RefusedCase {
    friend void PrintTo(const RefusedCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    Inputs inputs;
    QString message;
};

const RefusedCase kRefusedCases[] = {
    // Validation: the first empty or zero field in index order.
    {"AtStart", {"0", "0", "0"}, "请填写“可用购房资金”"},
    {"OnlyTheFirstOfTwoEmpty", {"", "3000", ""}, "请填写“可用购房资金”"},
    {"ZeroWithPoint", {"20", "0.0", "90"}, "请填写“预计购房支出”"},
    {"EmptyArea", {"20", "3000", ""}, "请填写“预计房屋面积”"},
    {"NoLeadingNumber", {"20", "3000", "90", "元"}, "请填写“公共维修基金比例”"},
    {"ZeroPercentage", {"20", "3000", "90", "2", "0"}, "请填写“契税税率”"},
    // A pasted text passes when it begins with a number, but must be one as a
    // whole; every field is checked for being filled in first.
    {"PastedUnit", {"20", "5元", "90"}, "请正确填写“预计购房支出”"},
    {"FirstOfTwoPasted", {"20", "5元", "90", "2%"}, "请正确填写“预计购房支出”"},
    {"HexIsNoNumberHere", {"&H10", "3000", "90"}, "请正确填写“可用购房资金”"},
    {"FilledInBeforeWhole", {"20", "3000", "90", "2%", ""}, "请填写“契税税率”"},
    // Begins with 1, but the whole text is 11 × 10^-400, which is 0: an area
    // of 0 would divide the price by nothing.
    {"WholeTextReadsAsZero", {"20", "3000", "1,1e-400"}, "请填写“预计房屋面积”"},
    // Beyond the double range: C = 10^309; 400 typed digits; T ÷ A × 100.
    {"CashTooLarge", {"1e305", "3000", "90"}, "输入数据太大，无法计算！"},
    {"FourHundredDigits", {"20", QString(400, u'9'), "90"}, "输入数据太大，无法计算！"},
    {"TinyAreaOverflowsTheUnitPrice", {"20", "3000", "1e-304"}, "输入数据太大，无法计算！"},
    // 1,000,000,… in 110 groups begins with 1 but is 10^330: a number, too large.
    {"GroupedDigitsBeyondTheRange", {"1" + QString(",000").repeated(110), "3000", "90"}, "输入数据太大，无法计算！"},
};

class HouseRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(HouseRefusedTest, OneMessageAndNothingWritten)
{
    const Outcome out = WorkOutHouse(panel(GetParam().inputs), k20Years);
    EXPECT_EQ(out.message, GetParam().message);
    EXPECT_TRUE(out.writes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, HouseRefusedTest, ::testing::ValuesIn(kRefusedCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Only whole terms of 2 to 30 years have rows in the tables.
TEST(WorkOutHouse, TermWithoutARowComputesNothing)
{
    for (QStringView term : {u"", u"1年(12期)", u"31年(372期)", u"2年(25期)", u"20年240期"}) {
        SCOPED_TRACE(term.toString().toStdString());
        const Outcome out = WorkOutHouse(panel({"20", "3000", "90"}), term);
        EXPECT_TRUE(out.writes.isEmpty());
        EXPECT_EQ(out.message, "");
    }
}

} // namespace
