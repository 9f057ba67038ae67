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
                         [](const auto &test) { return std::string(test.param.name); });

struct TermCase {
    friend void PrintTo(const TermCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    QStringView term;
    QString justAbove, justBelow; // monthly amounts, a fen either side of 59.5 payments
    QString insurance;            // at a total of 1,000,000
};

// Every term the list offers, with its row of both tables. Cash 50 万元 gives
// 400,000 of the total and caps the loan at 1,600,000. A monthly amount a fen
// above 59.5 times the row's payment lends 60 units, one a fen below lends
// 59: only the payment itself, to its last decimal, lies between the two.
// The total is then 1,000,000 or 990,000, and at 1,000,000 the insurance is
// R(1,000,000 × 0.05 % × factor × 100) / 100 = 500 × factor, where each
// 0.0001 of the factor shows as 0.05.
const TermCase kTermCases[] = {
    // 59.5 × 440.104 = 26186.188; 500 × 1.978 = 989.
    {"Years2", u"2年(24期)", "26186.19", "26186.18", "989"},
    // 59.5 × 301.103 = 17915.6285; 500 × 2.9344 = 1467.2.
    {"Years3", u"3年(36期)", "17915.63", "17915.62", "1467.2"},
    // 59.5 × 231.7 = 13786.15, a fen amount itself; 500 × 3.8699 = 1934.95.
    {"Years4", u"4年(48期)", "13786.16", "13786.14", "1934.95"},
    // 59.5 × 190.136 = 11313.092; 500 × 4.7847 = 2392.35.
    {"Years5", u"5年(60期)", "11313.10", "11313.09", "2392.35"},
    // 59.5 × 163.753 = 9743.3035; 500 × 5.6794 = 2839.7.
    {"Years6", u"6年(72期)", "9743.31", "9743.30", "2839.7"},
    // 59.5 × 144.08 = 8572.76, a fen amount itself; 500 × 6.5544 = 3277.2.
    {"Years7", u"7年(84期)", "8572.77", "8572.75", "3277.2"},
    // 59.5 × 129.379 = 7698.0505; 500 × 7.4102 = 3705.1.
    {"Years8", u"8年(96期)", "7698.06", "7698.05", "3705.1"},
    // 59.5 × 117.991 = 7020.4645; 500 × 8.2472 = 4123.6.
    {"Years9", u"9年(108期)", "7020.47", "7020.46", "4123.6"},
    // 59.5 × 108.923 = 6480.9185; 500 × 9.0657 = 4532.85.
    {"Years10", u"10年(120期)", "6480.92", "6480.91", "4532.85"},
    // 59.5 × 82.133 = 4886.9135; 500 × 12.8959 = 6447.95.
    {"Years15", u"15年(180期)", "4886.92", "4886.91", "6447.95"},
    // 59.5 × 69.241 = 4119.8395; 500 × 16.3229 = 8161.45.
    {"Years20", u"20年(240期)", "4119.84", "4119.83", "8161.45"},
    // 59.5 × 61.887 = 3682.2765; 500 × 19.389 = 9694.5.
    {"Years25", u"25年(300期)", "3682.28", "3682.27", "9694.5"},
    // 59.5 × 57.282 = 3408.279; 500 × 22.1323 = 11066.15.
    {"Years30", u"30年(360期)", "3408.28", "3408.27", "11066.15"},
};

class HouseTermTest : public ::testing::TestWithParam<TermCase> {};

TEST_P(HouseTermTest, RepaymentAndInsuranceOfTheTermsRow)
{
    const TermCase &c = GetParam();
    // 400,000 + 600,000; at 100 m²: unit 10,000, deed tax 1 %, fund 2 %,
    // down payment 20 %, lawyer 0.3 %.
    EXPECT_EQ(WorkOutHouse(panel({"50", c.justAbove, "100"}), c.term).writes,
              results({"1000000", "10000", "10000", "20000", "200000", c.insurance, "3000"}));
    const Outcome below = WorkOutHouse(panel({"50", c.justBelow, "100"}), c.term);
    ASSERT_FALSE(below.writes.isEmpty());
    EXPECT_EQ(below.writes.first(), std::pair(int(TotalPrice), QString("990000"))); // 400,000 + 590,000
}

INSTANTIATE_TEST_SUITE_P(TermList, HouseTermTest, ::testing::ValuesIn(kTermCases),
                         [](const auto &test) { return std::string(test.param.name); });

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
                         [](const auto &test) { return std::string(test.param.name); });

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
