/*
 * Tests the bank interest rules and the widget-free computation behind the bank panel.
 * DaysInMonth, LayoutOf, the three rate lookups and TermYears are checked as tables of inputs and
 * answers. WorkOutBank takes the panel's field texts and the list choices and returns an Outcome:
 * either an ordered list of field writes or a message, and no case here expects both. The builders
 * seed every output with an earlier value, so a missing or extra write shows in the compared list.
 * Each parametrised suite names its cases by their name field.
 */
#include "calc/money/BankCalc.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace 银行利息计算;

namespace {

using Writes = QList<std::pair<int, QString>>;

// ---------------------------------------------------------------- rules

TEST(DaysInMonth, MonthsOfACommonYearAndNoOtherMonthNumbers)
{
    // Days of each month in a common year; 2010 is not a leap year.
    const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(DaysInMonth(2010, month), days[month - 1]) << "month " << month;
    // The month is passed as a double: 0, 13, negatives and fractions all give 0 instead of a
    // length.
    for (double month : {0.0, 13.0, -2.0, 2.5})
        EXPECT_EQ(DaysInMonth(2010, month), 0) << "month " << month;
}

TEST(DaysInMonth, FebruaryOfLeapYears)
{
    // The leap rule: every fourth year, but not centuries unless divisible by 400. So 1900 and
    // 2100 give 28 days, while 2000 and 2400 give 29.
    const struct {
        int year, days;
    } cases[] = {{2012, 29}, {2011, 28}, {1900, 28}, {2000, 29}, {2100, 28}, {2400, 29}};
    for (const auto &c : cases)
        EXPECT_EQ(DaysInMonth(c.year, 2), c.days) << c.year;
}

// One expected layout per kind: the row caption, which second row shows, the term items, whether
// the monthly and rollover rows show, and the kind's own rate text. The rate is empty for kinds
// whose rate follows the term.
struct LayoutCase {
    // Lets gtest print a failing case by its name instead of as raw bytes.
    friend void PrintTo(const LayoutCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    int kind;
    QString caption;
    SecondRow row;
    QStringList terms;
    bool monthly, rollover;
    QString rate;
};

// Six kinds, Current to Call. LayoutOf gives null for 6 and for -1, so every layout is listed.
const LayoutCase kLayoutCases[] = {
    {"Current", Current, "起存日期：", SecondRow::Dates, {}, false, false, "0.36"},
    {"Flexible", Flexible, "存款期限：", SecondRow::TypedTerm, {}, false, false, ""},
    {"InterestDrawn", InterestDrawn, "期限种类：", SecondRow::TermList, {"一年", "三年", "五年"}, true, false, ""},
    {"LumpSum", LumpSum, "期限种类：", SecondRow::TermList, {"半年", "三个月", "一年", "二年", "三年", "五年"}, false,
     true, ""},
    {"Instalment", Instalment, "期限种类：", SecondRow::TermList, {"一年", "三年", "五年"}, false, false, ""},
    {"Call", Call, "期限种类：", SecondRow::TermList, {"一天", "七天"}, false, false, ""},
};

class KindLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(KindLayouts, ShowTheKindsRowsAndTerms)
{
    const LayoutCase &c = GetParam();
    const KindLayout *layout = LayoutOf(c.kind);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->rowCaption, c.caption);
    EXPECT_EQ(layout->row, c.row);
    QStringList terms;
    // Terms are compared by their item text only.
    for (const Term &term : layout->terms)
        terms << term.item.toString();
    EXPECT_EQ(terms, c.terms);
    EXPECT_EQ(layout->monthlyRow, c.monthly);
    EXPECT_EQ(layout->rolloverRow, c.rollover);
    EXPECT_EQ(layout->rate.toString(), c.rate);
}

// The name generator turns each case's name into the test name, for example
// Kinds/KindLayouts.ShowTheKindsRowsAndTerms/LumpSum.
INSTANTIATE_TEST_SUITE_P(Kinds, KindLayouts, ::testing::ValuesIn(kLayoutCases),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(KindLayouts, NoneOutsideTheList)
{
    // Indexes below 0 and above 5 both yield nullptr.
    EXPECT_EQ(LayoutOf(-1), nullptr);
    EXPECT_EQ(LayoutOf(6), nullptr);
}

// Turns an optional rate into text, so that no rate compares as "none" and failures print
// readably.
std::string shown(const std::optional<QString> &rate)
{
    return rate ? rate->toStdString() : "none";
}

TEST(RateOfTerm, TheRateTableByKindAndItem)
{
    const struct {
        int kind;
        QStringList rates; // by item; then one index past the list
    } kinds[] = {
        {InterestDrawn, {"1.71", "1.98", "2.25"}},
        {LumpSum, {"1.98", "1.71", "2.25", "2.79", "3.33", "3.60"}},
        {Instalment, {"1.71", "1.98", "2.25"}},
        {Call, {"0.81", "1.35"}},
    };
    for (const auto &k : kinds) {
        // Failures are labelled with the kind's item text, taken from kKindItems by kind number.
        SCOPED_TRACE(kKindItems[k.kind].toString().toStdString());
        for (int term = 0; term < k.rates.size(); ++term)
            EXPECT_EQ(shown(RateOfTerm(k.kind, term)), k.rates[term].toStdString()) << "item " << term;
        // An index equal to the list size and an index of -1 are both out of range, and neither
        // has a rate.
        EXPECT_EQ(shown(RateOfTerm(k.kind, int(k.rates.size()))), "none");
        EXPECT_EQ(shown(RateOfTerm(k.kind, -1)), "none");
    }
    // Current and Flexible have no term table, and 6 is no kind.
    for (int kind : {int{Current}, int{Flexible}, 6})
        EXPECT_EQ(shown(RateOfTerm(kind, 0)), "none") << "kind " << kind;
}

TEST(RateOfRollover, NoneForNoRolloverThenTheTermsRates)
{
    // Index 0 is the no-rollover item, which has no rate. Indexes 1 to 6 repeat the lump-sum term
    // rates in the same order, and 7 lies past the list.
    const char *rates[] = {"none", "1.98", "1.71", "2.25", "2.79", "3.33", "3.60", "none"};
    for (int index = 0; index < 8; ++index)
        EXPECT_EQ(shown(RateOfRollover(index)), rates[index]) << "item " << index;
    EXPECT_EQ(shown(RateOfRollover(-1)), "none");
}

TEST(RateOfTypedTerm, ByDaysOfThreeHundredSixtyAYear)
{
    // Days count as years × 360 + months × 30 + days. Below 90 gives 0.36, 90 to 179 gives 1.71,
    // 180 to 359 gives 1.98, and 360 or more gives 2.25. A fractional 89.5 stays below 90, and one
    // negative part can be offset by another (−360 + 360 + 5 = 5 days). Only a negative total
    // gives no rate.
    const struct {
        double years, months, days;
        const char *rate;
    } cases[] = {
        {0, 0, 0, "0.36"},   {0, 2, 29, "0.36"},  // 89 days
        {0, 3, 0, "1.71"},   {0, 5, 29, "1.71"},  // 90, 179
        {0, 6, 0, "1.98"},   {0, 11, 29, "1.98"}, // 180, 359
        {1, 0, 0, "2.25"},   {99, 99, 99, "2.25"},
        {0, 0, 89.5, "0.36"}, {-1, 12, 5, "0.36"}, // 5 days
        {0, 0, -1, "none"},  {-1, 0, 0, "none"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shown(RateOfTypedTerm(c.years, c.months, c.days)), c.rate)
            << c.years << " years " << c.months << " months " << c.days << " days";
}

TEST(TermYears, TheItemsOfBothTermLists)
{
    // Day terms are fractions of a 360-day year. The no-rollover item, empty text and text with a
    // trailing space all give 0, so an item must match exactly.
    const struct {
        const char *text;
        double years;
    } cases[] = {
        {"一年", 1}, {"二年", 2}, {"三年", 3}, {"五年", 5}, {"半年", 0.5}, {"三个月", 0.25},
        {"一天", 1.0 / 360}, {"七天", 7.0 / 360}, {"不转存", 0}, {"", 0}, {"一年 ", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TermYears(QString::fromUtf8(c.text)), c.years) << c.text;
}

// ---------------------------------------------------------------- 计算

// The panel's texts: amount and rate, the typed term, and the outputs of an
// earlier press, so that a field written shows.
Texts panel(QString amount, QString rate)
{
    // Interest, total and monthly interest start at 5, 6 and 7, so the expected write list shows
    // exactly which outputs a press changed. The typed term starts at 0 in each field.
    return {{Amount, amount}, {Rate, rate},  {Years, "0"},     {Months, "0"},     {Days, "0"},
            {Interest, "5"},  {Total, "6"}, {MonthlyInterest, "7"}, {RolloverRate, "0.36"}};
}

// Changes only the rollover rate, for a lump sum rolled over at a rate other than 0.36.
Texts rolledOver(Texts texts, QString rate)
{
    texts[RolloverRate] = rate;
    return texts;
}

Texts typedTerm(QString amount, QString rate, QString years, QString months, QString days)
{
    Texts texts = panel(amount, rate);
    texts[Years] = years;
    texts[Months] = months;
    texts[Days] = days;
    return texts;
}

// Year, month and day as unpadded texts, the way the lists show them.
DateTexts date(int year, int month, int day)
{
    return {QString::number(year), QString::number(month), QString::number(day)};
}

// Sets only the kind, both dates and the current year; every other choice keeps its default.
Choices current(DateTexts start, DateTexts end, int currentYear)
{
    return {.kind = Current, .start = start, .end = end, .currentYear = QString::number(currentYear)};
}

// The current year is fixed at 2010, and the rollover defaults to the no-rollover item.
Choices term(int kind, QString term, QString rollover = "不转存")
{
    return {.kind = kind, .term = term, .rollover = rollover, .currentYear = "2010"};
}

// The exact ordered (field, text) writes one press must produce.
struct WorkOutCase {
    friend void PrintTo(const WorkOutCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    Texts texts;
    Choices choices;
    Writes writes;
};

// Demand and flexible totals drop trailing zeros (10035.9, 10036), while term kinds keep two
// decimals (10225.00). Thirty typed days read as one month at the full rate: 10000 × 0.36 % / 12 =
// 3.00. Exactly three months are not reduced: 10000 × 1.71 % × 3 / 12 = 42.75. Three years give
// 10000 × 1.98 % × 3 = 594.00, with 594 / 36 = 16.50 a month. A call deposit counts days of a
// 360-day year: 100000 × 1.35 % × 7 / 360 = 26.25.
const WorkOutCase kWorkOutCases[] = {
    // 活期: days between the dates × 0.36 % / 365, rounded half to even.
    {"CurrentWholeCommonYear", panel("10000", "0.36"), current(date(2010, 1, 1), date(2010, 12, 31), 2010),
     {{Interest, "35.90"}, {Total, "10035.9"}}}, // 364 days: 35.9013…
    {"CurrentAcrossNewYear", panel("10000", "0.36"), current(date(2010, 12, 1), date(2011, 1, 1), 2011),
     {{Interest, "3.06"}, {Total, "10003.06"}}}, // 31 days: 3.0575…
    // A year counts 365 days: after a leap year, 1 December to 1 January is
    // 30 days (−365 + 335 + 1 to 1).
    {"CurrentAfterALeapYear", panel("10000", "0.36"), current(date(2012, 12, 1), date(2013, 1, 1), 2013),
     {{Interest, "2.96"}, {Total, "10002.96"}}}, // 2.9589…
    {"CurrentWholeYearAccepted", panel("10000", "0.36"), current(date(2010, 1, 1), date(2011, 1, 1), 2011),
     {{Interest, "36.00"}, {Total, "10036"}}},
    // A leap February counts by the date's own year.
    {"CurrentOverALeapFebruary", panel("10000", "3.65"), current(date(2012, 2, 1), date(2012, 3, 1), 2012),
     {{Interest, "29.00"}, {Total, "10029"}}}, // 29 days at 0.01 % a day
    // 12.5 × 365 / 365 / 100 × 1 is exactly 0.125: the half goes to the even
    // 0.12, where the fixed form alone would round it up.
    {"CurrentHalfToEven", panel("12.5", "365"), current(date(2010, 3, 1), date(2010, 3, 2), 2010),
     {{Interest, "0.12"}, {Total, "12.62"}}},

    // 定活两便: months × rate / 12, reduced to 60 % beyond 3 months.
    {"FlexibleHalfYearReduced", typedTerm("10000", "1.98", "0", "6", "0"), {.kind = Flexible},
     {{Interest, "59.40"}, {Total, "10059.4"}}}, // 99 × 0.6
    {"FlexibleThreeMonthsFull", typedTerm("10000", "1.71", "0", "3", "0"), {.kind = Flexible},
     {{Interest, "42.75"}, {Total, "10042.75"}}},
    {"FlexibleYearMonthDay", typedTerm("10000", "2.25", "1", "1", "15"), {.kind = Flexible},
     {{Interest, "151.88"}, {Total, "10151.88"}}}, // 13.5 months: 253.125 × 0.6
    // 12.5 × 12 × 0.01 × 1 / 12 is exactly 0.125: the fixed form rounds the
    // half away from zero.
    {"FlexibleHalfAwayFromZero", typedTerm("12.5", "12", "0", "1", "0"), {.kind = Flexible},
     {{Interest, "0.13"}, {Total, "12.63"}}},
    {"FlexibleEmptyFieldsReadZero", typedTerm("10000", "0.36", "", "", "30"), {.kind = Flexible},
     {{Interest, "3.00"}, {Total, "10003"}}},

    // 整存整取: the term's interest, once more over the total at the rollover rate.
    {"LumpSumNoRollover", panel("10000", "2.25"), term(LumpSum, "一年"), {{Interest, "225.00"}, {Total, "10225.00"}}},
    {"LumpSumRolledOverOnce", rolledOver(panel("10000", "2.25"), "2.25"), term(LumpSum, "一年", "一年"),
     {{Interest, "455.06"}, {Total, "10455.06"}}}, // 225 + 230.0625
    {"LumpSumRolledOverAtItsOwnRate", rolledOver(panel("10000", "1.71"), "3.60"), term(LumpSum, "三个月", "五年"),
     {{Interest, "1850.45"}, {Total, "11850.45"}}}, // 42.75 + 10042.75 × 3.60 % × 5 = 1850.445
    {"LumpSumHalfYear", panel("10000", "1.98"), term(LumpSum, "半年"), {{Interest, "99.00"}, {Total, "10099.00"}}},

    // 存本取息, 零存整取, 通知存款: amount × rate × years.
    {"InterestDrawnWithMonthly", panel("10000", "1.98"), term(InterestDrawn, "三年"),
     {{Interest, "594.00"}, {Total, "10594.00"}, {MonthlyInterest, "16.50"}}},
    {"Instalment", panel("10000", "1.71"), term(Instalment, "一年"), {{Interest, "171.00"}, {Total, "10171.00"}}},
    {"CallSevenDays", panel("100000", "1.35"), term(Call, "七天"), {{Interest, "26.25"}, {Total, "100026.25"}}},
    {"CallOneDay", panel("100000", "0.81"), term(Call, "一天"), {{Interest, "2.25"}, {Total, "100002.25"}}},
    // The monthly interest is taken before rounding: 171 / 12 = 14.25.
    {"InterestDrawnOneYear", panel("10000", "1.71"), term(InterestDrawn, "一年"),
     {{Interest, "171.00"}, {Total, "10171.00"}, {MonthlyInterest, "14.25"}}},
};

class BankWorkOut : public ::testing::TestWithParam<WorkOutCase> {};

// The writes are compared as one list, so the order, count and text of every write must match, and
// the message must be empty.
TEST_P(BankWorkOut, WritesTheKindsFieldsInOrder)
{
    const Outcome out = WorkOutBank(GetParam().texts, GetParam().choices);
    EXPECT_EQ(out.writes, GetParam().writes);
    EXPECT_EQ(out.message, "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, BankWorkOut, ::testing::ValuesIn(kWorkOutCases),
                         [](const auto &test) { return std::string(test.param.name); });

struct MessageCase {
    friend void PrintTo(const MessageCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    Texts texts;
    Choices choices;
    QString message;
};

// Year and month with an empty day, as a day list left unselected would give.
const DateTexts kNoDay{"2010", "4", ""};

// The checks run in a fixed order: amount, then rate, then the kind's dates or typed term, and
// each case stops at its first failure. An amount that reads as zero, such as "0.00" or plain
// text, counts as unfilled. A demand deposit accepts 1 to 365 days, so the same day, an end before
// its start, and 366 days are all refused. A typed term with all three fields empty is incomplete.
// Once any field has text, fields that read as zero give the zero-term message.
const MessageCase kMessageCases[] = {
    {"EmptyAmount", panel("", ""), term(Call, "一天"), "请填写“存款金额”！"},
    {"ZeroAmountBeforeRate", panel("0.00", "0"), term(Call, "一天"), "请填写“存款金额”！"},
    {"TextAmountReadsZero", panel("元", "1"), term(Call, "一天"), "请填写“存款金额”！"},
    {"ZeroRate", panel("10000", "0"), term(LumpSum, "一年"), "请填写“存款利率”！"},
    // A number too large for arithmetic is still not 0: the checks go on.
    {"HugeAmountThenZeroRate", panel(QString(400, u'9'), ""), term(Call, "一天"), "请填写“存款利率”！"},
    {"RateBeforeDates", panel("10000", ""), current(kNoDay, kNoDay, 2010), "请填写“存款利率”！"},
    {"StartDayMissing", panel("10000", "0.36"), current(kNoDay, kNoDay, 2010), "“起存日期”未完整填写！"},
    {"StartYearMissing", panel("10000", "0.36"), current({"", "4", "1"}, date(2010, 5, 1), 2010),
     "“起存日期”未完整填写！"},
    {"EndDayMissing", panel("10000", "0.36"), current(date(2010, 4, 1), kNoDay, 2010), "“结束日期”未完整填写！"},
    {"SameDay", panel("10000", "0.36"), current(date(2010, 8, 31), date(2010, 8, 31), 2010),
     "活期计算器仅计算一年以内的利息！"},
    {"EndBeforeStart", panel("10000", "0.36"), current(date(2010, 8, 31), date(2010, 8, 1), 2010),
     "活期计算器仅计算一年以内的利息！"},
    {"OneDayOverAYear", panel("10000", "0.36"), current(date(2010, 1, 1), date(2011, 1, 2), 2011),
     "活期计算器仅计算一年以内的利息！"}, // 366 days
    {"TermAllEmpty", typedTerm("10000", "0.36", "", "", ""), {.kind = Flexible}, "“存款期限”未完整填写！"},
    {"TermOneFieldZero", typedTerm("10000", "0.36", "", "0", ""), {.kind = Flexible}, "“存款期限”数值不能等于零！"},
    {"TermTextsReadZero", typedTerm("10000", "0.36", "a", "0", "."), {.kind = Flexible},
     "“存款期限”数值不能等于零！"},
    // Only the demand deposit has dates and only the flexible one a typed term.
};

class BankMessage : public ::testing::TestWithParam<MessageCase> {};

// A failed check must leave every field as it was: no writes at all.
TEST_P(BankMessage, ShownAndNothingWritten)
{
    const Outcome out = WorkOutBank(GetParam().texts, GetParam().choices);
    EXPECT_EQ(out.message, GetParam().message);
    EXPECT_TRUE(out.writes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Checks, BankMessage, ::testing::ValuesIn(kMessageCases),
                         [](const auto &test) { return std::string(test.param.name); });

// A call deposit ignores both an incomplete start date and an all-empty typed term, since neither
// is checked outside its own kind.
TEST(BankWorkOutChecks, DatesAndTypedTermAreCheckedOnlyForTheirKinds)
{
    Choices noDates = term(Call, "七天");
    noDates.start = kNoDay;
    EXPECT_EQ(WorkOutBank(typedTerm("100000", "1.35", "", "", ""), noDates).message, "");
}

// Only the kind is set, yet every kind from Current to Call stops at the empty rate before
// anything of its own is checked.
TEST(BankWorkOutChecks, RateCheckedForEveryKind)
{
    for (int kind = Current; kind <= Call; ++kind) {
        const Outcome out = WorkOutBank(panel("10000", ""), {.kind = kind});
        EXPECT_EQ(out.message, "请填写“存款利率”！") << "kind " << kind;
    }
}

// Kind 6 passes the checks but yields neither writes nor a message.
TEST(BankWorkOutChecks, UnknownKindComputesNothing)
{
    const Outcome out = WorkOutBank(panel("10000", "1"), term(6, "一年"));
    EXPECT_TRUE(out.writes.isEmpty());
    EXPECT_EQ(out.message, "");
}

// What a pasted amount of 400 digits, or one near the double range, does to
// each kind: a message and no field written, never "inf".
TEST(BankWorkOutOverflow, TooLargeWritesNothing)
{
    const QString tooLarge = QStringLiteral("输入数据太大，无法计算！");
    const struct {
        const char *name;
        Texts texts;
        Choices choices;
    } cases[] = {
        {"current", panel(QString(400, u'9'), "0.36"), current(date(2010, 1, 1), date(2010, 2, 1), 2010)},
        {"flexible", typedTerm(QString(400, u'9'), "1.98", "0", "6", "0"), {.kind = Flexible}},
        {"lump sum", panel("1e308", "2.25"), term(LumpSum, "五年")},
        {"lump sum rolled over", rolledOver(panel("1e300", "1"), "1e10"), term(LumpSum, "一年", "一年")},
        {"interest drawn", panel(QString(400, u'9'), "1.98"), term(InterestDrawn, "三年")},
        {"call", panel("1e308", "1e308"), term(Call, "七天")},
        {"rate", panel("10000", QString(400, u'9')), term(Instalment, "一年")},
    };
    for (const auto &c : cases) {
        const Outcome out = WorkOutBank(c.texts, c.choices);
        EXPECT_EQ(out.message, tooLarge) << c.name;
        EXPECT_TRUE(out.writes.isEmpty()) << c.name;
    }
}

TEST(BankWorkOutOverflow, LargeButFiniteIsWrittenInFull)
{
    // 1e300 × 1 % × 1 year = 1e298, written in fixed form as 1 followed by 298 zeros and two
    // decimals, never in exponent form. Two writes are expected: interest, then total.
    const Outcome out = WorkOutBank(panel("1e300", "1"), term(Instalment, "一年"));
    ASSERT_EQ(out.writes.size(), 2);
    EXPECT_EQ(out.writes[0].second, QString("1") + QString(298, u'0') + ".00");
    EXPECT_EQ(out.message, "");
}

} // namespace
