#pragma once
// Life expectancy test: forty yes-or-no questions give the expected age at
// death; with the birth year and month and the clock they give a date of
// death and the time left until it. Plain functions of the answers, the sex,
// the birth data and a given clock reading.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <bitset>

namespace 寿命计算 {

constexpr int kQuestionCount = 40;
constexpr int kQuestionsPerPage = 10;

// One question of the test: its caption, and the years it adds to the
// expectancy when ticked (LifeYesYears) and when not (LifeNoYears).
struct Question {
    QStringView caption;
    double LifeYesYears;
    double LifeNoYears;
};

// By index of Check_Life_Questions (question number − 1).
extern const std::array<Question, kQuestionCount> kQuestions;

// Ticked boxes, by index of Check_Life_Questions.
using Answers = std::bitset<kQuestionCount>;

// Option_Life_性别选择, by index.
enum Sex : int { Man = 0, Woman = 1 };

// The items of Combo_Life_出生年月_年 and Combo_Life_出生年月_月, and the
// birth data selected at start.
QStringList BirthYearItems();
QStringList BirthMonthItems();
constexpr int kStartBirthYear = 1960;
constexpr int kStartBirthMonth = 1;

// LifeExpectancy, in years: a base of 89 (a man who did not tick question 1:
// 86), plus each of questions 2 to 40 by its ticked or not-ticked column.
double ExpectancyOf(const Answers &ticked, Sex sex);

// The date of death: year birthYear + E (rounded down), month birthMonth plus
// the fraction of E in months, carried into the year past 12; the day is
// today's, or the last of that month when the month is shorter.
QDate DateOfDeath(double expectancy, int birthYear, int birthMonth, QDate today);

// The time between two clock readings, earlier to later: the largest whole
// number of months that, added to the earlier in one step (QDate::addMonths:
// a missing day becomes the month's last), does not pass the later; then the
// days, hours, minutes and seconds of the rest.
struct Span {
    int months = 0;
    qint64 days = 0;
    int hours = 0, minutes = 0, seconds = 0;
};
Span SpanBetween(const QDateTime &earlier, const QDateTime &later);

// Label_Life_Tips(6): "您将于公元2037年1月17日去世".
QString DateOfDeathText(double expectancy, int birthYear, int birthMonth, const QDateTime &now);

// Label_Life_Tips(7): the time from now to the end of the day of death,
// "您距离死亡还有：12 年 8 月 0 日 13 时 29 分 45 秒"; once that is past, the
// time since it, every nonzero number with a minus sign.
QString CountdownText(double expectancy, int birthYear, int birthMonth, const QDateTime &now);

} // namespace 寿命计算
