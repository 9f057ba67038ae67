#include "calc/health/LifeCalc.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>

using namespace 寿命计算;

namespace {

// The boxes of these question numbers ticked.
Answers ticked(std::initializer_list<int> questions)
{
    Answers answers;
    for (int question : questions)
        answers.set(question - 1);
    return answers;
}

// Each question at its better column: ticked where ticking adds more.
const Answers kBestAnswers = ticked({1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 12, 17, 18, 19,
                                     20, 21, 22, 23, 24, 27, 28, 32, 33, 35, 37, 38, 39, 40});
// Each question at its worse column.
const Answers kWorstAnswers = ticked({7, 13, 14, 15, 16, 25, 26, 29, 30, 31, 34, 36});

struct ExpectancyCase {
    friend void PrintTo(const ExpectancyCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    Answers answers;
    Sex sex;
    double years;
};

// The not-ticked column of questions 2 to 40 sums to −9, the ticked one to 9.75.
const ExpectancyCase kExpectancyCases[] = {
    {"NothingTickedMan", {}, Man, 77},
    {"NothingTickedWoman", {}, Woman, 80},
    {"MarriedMan", ticked({1}), Man, 80},
    {"MarriedWomanSameAsUnmarried", ticked({1}), Woman, 80},
    {"AllTickedMan", Answers().set(), Man, 98.75},
    {"AllTickedWoman", Answers().set(), Woman, 98.75},
    {"Highest", kBestAnswers, Man, 144.75},
    {"HighestWoman", kBestAnswers, Woman, 144.75},
    {"Lowest", kWorstAnswers, Man, 31},
    // 77 − 0.5 for smoking every day; +3.75 for no stress (0.75 instead of −3).
    {"DailySmoker", ticked({14}), Man, 76.5},
    {"NoStressWoman", ticked({3}), Woman, 83.75},
    // Working over 40 hours adds 1, not working so much adds 2.
    {"LongHours", ticked({7}), Man, 76},
};

class LifeExpectancy : public ::testing::TestWithParam<ExpectancyCase> {};

TEST_P(LifeExpectancy, BasePlusEachQuestionsColumn)
{
    EXPECT_EQ(ExpectancyOf(GetParam().answers, GetParam().sex), GetParam().years);
}

INSTANTIATE_TEST_SUITE_P(Answers, LifeExpectancy, ::testing::ValuesIn(kExpectancyCases),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(LifeQuestions, EachCaptionStartsWithItsNumber)
{
    for (int i = 0; i < kQuestionCount; ++i)
        EXPECT_TRUE(kQuestions[i].caption.startsWith(QStringLiteral("%1.").arg(i + 1, 2, 10, QChar('0'))))
            << kQuestions[i].caption.toString().toStdString();
}

QDateTime at(int year, int month, int day, int hour, int minute, int second, int ms = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms));
}

struct LabelCase {
    friend void PrintTo(const LabelCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    double expectancy;
    int birthYear, birthMonth;
    QDateTime now;
    QString dateOfDeath, countdown;
};

// Born in January 1960 with nothing ticked, a man dies in 2037-01 on today's
// day: the time left runs to the midnight after it.
const LabelCase kLabelCases[] = {
    // 2024-05-17 10:30:15 + 152 months = 2037-01-17 10:30:15, then 13:29:45
    // until 2037-01-18 00:00.
    {"MidMorning", 77, 1960, 1, at(2024, 5, 17, 10, 30, 15),
     "您将于公元2037年1月17日去世", "您距离死亡还有：12 年 8 月 0 日 13 时 29 分 45 秒"},
    {"MillisecondsNotCounted", 77, 1960, 1, at(2024, 5, 17, 10, 30, 15, 999),
     "您将于公元2037年1月17日去世", "您距离死亡还有：12 年 8 月 0 日 13 时 29 分 45 秒"},
    {"Midnight", 77, 1960, 1, at(2024, 5, 17, 0, 0, 0),
     "您将于公元2037年1月17日去世", "您距离死亡还有：12 年 8 月 1 日 0 时 0 分 0 秒"},
    {"LastSecondOfTheDay", 77, 1960, 1, at(2024, 5, 17, 23, 59, 59),
     "您将于公元2037年1月17日去世", "您距离死亡还有：12 年 8 月 0 日 0 时 0 分 1 秒"},
    // 98.75 years from December 1960: 2058, month 12 + 9 = 21, carried to
    // 2059-09. 424 months to 2059-09-17 10:30:15.
    {"MonthOfDeathCarried", 98.75, 1960, 12, at(2024, 5, 17, 10, 30, 15),
     "您将于公元2059年9月17日去世", "您距离死亡还有：35 年 4 月 0 日 13 时 29 分 45 秒"},
    // Today the 31st, death in April: the 30th. 156 months would reach
    // 2037-05-31, past the end (2037-05-01 00:00); 155 reach 2037-04-30 12:00.
    {"ThirtyDayMonth", 77.25, 1960, 1, at(2024, 5, 31, 12, 0, 0),
     "您将于公元2037年4月30日去世", "您距离死亡还有：12 年 11 月 0 日 12 时 0 分 0 秒"},
    // Today the 30th, death in February of a common year: the 28th; 157
    // months reach 2037-02-28 08:00, 16 hours before 2037-03-01.
    {"FebruaryOfACommonYear", 77, 1960, 2, at(2024, 1, 30, 8, 0, 0),
     "您将于公元2037年2月28日去世", "您距离死亡还有：13 年 1 月 0 日 16 时 0 分 0 秒"},
    {"FebruaryOfALeapYear", 80, 1960, 2, at(2024, 2, 29, 9, 15, 30),
     "您将于公元2040年2月29日去世", "您距离死亡还有：16 年 0 月 0 日 14 时 44 分 30 秒"},
    // Died 1931-01-17: from 1931-01-18 00:00, 1119 months reach 2024-04-18,
    // then 29 days 10:30:15 until now.
    {"Past", 31, 1900, 1, at(2024, 5, 17, 10, 30, 15),
     "您将于公元1931年1月17日去世", "您距离死亡还有：-93 年 -3 月 -29 日 -10 时 -30 分 -15 秒"},
    // From 1931-01-19 00:00, 1116 months reach 2024-01-19, 30 days before now.
    {"PastWithZeros", 31, 1900, 1, at(2024, 2, 18, 0, 0, 0),
     "您将于公元1931年1月18日去世", "您距离死亡还有：-93 年 0 月 -30 日 0 时 0 分 0 秒"},
    // One second apart across a change of date: the day of death is today's,
    // so it moves with the date, and the time left is counted to the new one.
    {"DateChangeLastSecondOfMay", 77.25, 1960, 1, at(2024, 5, 31, 23, 59, 59),
     "您将于公元2037年4月30日去世", "您距离死亡还有：12 年 11 月 0 日 0 时 0 分 1 秒"},
    {"DateChangeFirstOfJune", 77.25, 1960, 1, at(2024, 6, 1, 0, 0, 0),
     "您将于公元2037年4月1日去世", "您距离死亡还有：12 年 10 月 1 日 0 时 0 分 0 秒"},
    // Whole months and not a second more: from 1931-01-31 00:00, 1119 months
    // reach 2024-04-31, which April lacks, so its last day, 2024-04-30 00:00.
    // One month fewer would leave 30 days.
    {"PastByWholeMonths", 31, 1900, 1, at(2024, 4, 30, 0, 0, 0),
     "您将于公元1931年1月30日去世", "您距离死亡还有：-93 年 -3 月 0 日 0 时 0 分 0 秒"},
};

class LifeLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LifeLabels, DateOfDeathAndTimeLeft)
{
    const LabelCase &c = GetParam();
    EXPECT_EQ(DateOfDeathText(c.expectancy, c.birthYear, c.birthMonth, c.now), c.dateOfDeath);
    EXPECT_EQ(CountdownText(c.expectancy, c.birthYear, c.birthMonth, c.now), c.countdown);
}

INSTANTIATE_TEST_SUITE_P(ClockReadings, LifeLabels, ::testing::ValuesIn(kLabelCases),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(LifeDateOfDeath, EveryFractionOfAYearAddsWholeQuarters)
{
    const QDate today(2024, 5, 17);
    EXPECT_EQ(DateOfDeath(80, 1970, 3, today), QDate(2050, 3, 17));
    EXPECT_EQ(DateOfDeath(80.25, 1970, 3, today), QDate(2050, 6, 17));
    EXPECT_EQ(DateOfDeath(80.5, 1970, 3, today), QDate(2050, 9, 17));
    EXPECT_EQ(DateOfDeath(80.75, 1970, 3, today), QDate(2050, 12, 17));
    EXPECT_EQ(DateOfDeath(80.75, 1970, 4, today), QDate(2051, 1, 17));
}

QDateTime utc(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(0, 0), Qt::UTC);
}

struct SpanCase {
    friend void PrintTo(const SpanCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    QDateTime earlier, later;
    int months;
    qint64 days;
    int hours, minutes, seconds;
};

// A countdown exactly whole months before the end of the day of death: those
// months and nothing else, never a month fewer and that month in days.
const SpanCase kWholeMonthCases[] = {
    // 2036-12-18 to 2037-01-18: a month, not 31 days.
    {"OneMonth", utc(2036, 12, 18), utc(2037, 1, 18), 1, 0, 0, 0, 0},
    // 152 months from 2024-05-18 reach 2037-01-18: 12 years 8 months.
    {"YearsAndMonths", utc(2024, 5, 18), utc(2037, 1, 18), 152, 0, 0, 0, 0},
    {"WholeYears", utc(2025, 1, 18), utc(2037, 1, 18), 144, 0, 0, 0, 0},
    // 2024-01-31 plus a month is 2024-02-31, which February lacks: its last day.
    {"ToTheLastOfAShorterMonth", utc(2024, 1, 31), utc(2024, 2, 29), 1, 0, 0, 0, 0},
    // A second short of a month from 2037-01-17 23:59:59: January's 31 days
    // less a second.
    {"OneSecondShort", utc(2037, 1, 18).addSecs(-1), utc(2037, 2, 18).addSecs(-2), 0, 30, 23, 59, 59},
};

class LifeWholeMonths : public ::testing::TestWithParam<SpanCase> {};

TEST_P(LifeWholeMonths, NothingLeftBeyondTheMonths)
{
    const SpanCase &c = GetParam();
    const Span s = SpanBetween(c.earlier, c.later);
    EXPECT_EQ(s.months, c.months);
    EXPECT_EQ(s.days, c.days);
    EXPECT_EQ(s.hours, c.hours);
    EXPECT_EQ(s.minutes, c.minutes);
    EXPECT_EQ(s.seconds, c.seconds);
}

INSTANTIATE_TEST_SUITE_P(Readings, LifeWholeMonths, ::testing::ValuesIn(kWholeMonthCases),
                         [](const auto &test) { return std::string(test.param.name); });

// Rebuilds the later reading from the earlier and the span, each unit in its
// range and no further whole month fitting.
void expectSpanAddsUp(const QDateTime &now, const QDateTime &end)
{
    const QDateTime &earlier = std::min(now, end), &later = std::max(now, end);
    const Span s = SpanBetween(earlier, later);
    SCOPED_TRACE(earlier.toString(Qt::ISODate).toStdString() + " to " + later.toString(Qt::ISODate).toStdString());
    ASSERT_GE(s.months, 0);
    ASSERT_GE(s.days, 0);
    ASSERT_TRUE(s.hours >= 0 && s.hours <= 23 && s.minutes >= 0 && s.minutes <= 59 && s.seconds >= 0 &&
                s.seconds <= 59);
    ASSERT_EQ(earlier.addMonths(s.months).addDays(s.days).addSecs(s.hours * 3600 + s.minutes * 60 + s.seconds),
              later);
    ASSERT_GT(earlier.addMonths(s.months + 1), later);
}

const QDateTime kEnds[] = {utc(2037, 1, 18), utc(2024, 3, 1), utc(1931, 2, 1)};

// Over readings at odd hours through three years, into the past as well.
TEST(LifeSpan, AddsUpWithEveryUnitInItsRange)
{
    for (const QDateTime &end : kEnds) {
        for (QDateTime now(QDate(2023, 1, 1), QTime(0, 0, 7), Qt::UTC); now.date().year() < 2026;
             now = now.addSecs(7 * 3600 + 37 * 60 + 13)) {
            expectSpanAddsUp(now, end);
            if (HasFatalFailure())
                return;
        }
    }
}

// The same over every midnight of those years: the readings that lie whole
// months from an end.
TEST(LifeSpan, AddsUpAtEveryMidnight)
{
    for (const QDateTime &end : kEnds) {
        for (QDateTime now = utc(2023, 1, 1); now.date().year() < 2026; now = now.addDays(1)) {
            expectSpanAddsUp(now, end);
            if (HasFatalFailure())
                return;
        }
    }
}

} // namespace
