#include "calc/health/LifeCalc.h"

#include <algorithm>
#include <cmath>

namespace 寿命计算 {

// Question 1 is not summed: it sets a man's base, its columns being what
// marriage adds to it.
const std::array<Question, kQuestionCount> kQuestions = {{
    // caption, LifeYesYears (ticked), LifeNoYears (not ticked)
    {u"01.你已经结婚？", 3, 0},
    {u"02.你和家人之间联系密切，与朋友经常相聚？", 0.25, 0},
    {u"03.你每天都感觉自己没有压力？", 0.75, -3},
    {u"04.你善于减压？", 1, -2},
    {u"05.你每晚睡眠时间超过6小时？", 1, -1},
    {u"06.你接受过16年以上的正规教育？", 0.5, -0.5},
    {u"07.你一周工作40个小时以上？", 1, 2},
    {u"08.你对人生逐渐走向衰老感到乐观？", 2, -1},
    {u"09.你居住的地方空气质量很好？", 0.5, 0},
    {u"10.当你在私家车中，你总是会系好安全带？", 0.75, 0},
    {u"11.你每天喝2杯以上含有咖啡因的咖啡？", 0.5, -0.5},
    {u"12.你每天喝2－3杯绿茶？", 0.5, 0},
    {u"13.你吸烟或常吸二手烟？", -4, 0},
    {u"14.你每天都吸烟？", -0.5, 0},
    {u"15.你每天吸20支以上的烟？", -10, 0},
    {u"16.你每天饮用啤酒超过3杯，或含酒精的饮品超过3杯，或4杯白酒？", -7, 0},
    {u"17.你每天服用一片阿司匹林？", 2, 0},
    {u"18.阳光下你会涂抹防晒油来保护皮肤吗？", 0.5, -1},
    {u"19.你没有从事危险性行为，也不注射违法药物？", 10, 0},
    {u"20.你每天都用牙线洁牙吗？", 1, -1},
    {u"21.你不吃快餐或垃圾食品？", 4, -2},
    {u"22.你很少吃烧烤的鱼、家禽或肉类？", 1, 0},
    {u"23.你每天会补充钙？", 0.5, 0},
    {u"24.如果在正餐之间吃零食，通常你会选择干果？", 0.5, 0},
    {u"25.你常吃大量的甜食，如冰淇淋、蛋糕、糖果等？", -1, 0},
    {u"26.每天都吃得很多，导致肥胖？", -5, 0},
    {u"27.你不会把铁作为营养素的一部分来补充？", 2, 0},
    {u"28.你每天能达到至少锻炼30分钟？", 5, -1},
    {u"29.你排便不规律？", -0.5, 0},
    {u"30.你的总胆固醇水平高于180mg/dl(5mmol/L)？", -2, 0},
    {u"31.你心脏的收缩压高于230？", -10, 2},
    {u"32.你心脏的舒张压低于80？", 7, 0},
    {u"33.你每年都做血糖检测？", 0.5, 0},
    {u"34.你的心脏病两年前发作过，但后来也没有采取任何措施来预防它再次发作？", -2, 0},
    {u"35.你的直系亲属中从来没有患有糖尿病者或心脏病者？", 2, 0},
    {u"36.直系亲属中有三位或更多的人患有癌症？", -1, 0},
    {u"37.你母亲活到90岁以上？", 2, 0},
    {u"38.你父亲活到90岁以上？", 2, 0},
    {u"39.你的祖父母或曾祖父母中有达到或超过98岁高龄的？", 2, 0},
    {u"40.你没有借助任何人工生育手段生育最后一个孩子时是40岁以上？", 2, 0},
}};

namespace {

constexpr int kFirstBirthYear = 1900, kLastBirthYear = 2009;
constexpr int kMarried = 0;            // question 1
constexpr double kWomanBase = 89;
constexpr double kManBase = 86;        // before question 1
constexpr int kSecondsPerDay = 24 * 60 * 60;

double yearsOf(const Answers &ticked, int question)
{
    return ticked[question] ? kQuestions[question].LifeYesYears : kQuestions[question].LifeNoYears;
}

// The clock as the date and time of day it shows, to the second: the time left
// is counted on the clock's face, so a daylight-saving change does not show.
QDateTime wallClock(const QDateTime &clock)
{
    const QTime t = clock.time();
    return QDateTime(clock.date(), QTime(t.hour(), t.minute(), t.second()), Qt::UTC);
}

} // namespace

QStringList BirthYearItems()
{
    QStringList items;
    for (int year = kFirstBirthYear; year <= kLastBirthYear; ++year)
        items << QString::number(year);
    return items;
}

QStringList BirthMonthItems()
{
    QStringList items;
    for (int month = 1; month <= 12; ++month)
        items << QString::number(month);
    return items;
}

// E = base + Σ(n = 2..40) (ticked n ? LifeYesYears[n − 1] : LifeNoYears[n − 1]),
// base = 89 for a woman, 86 + question 1's column for a man.
double ExpectancyOf(const Answers &ticked, Sex sex)
{
    double years = sex == Woman ? kWomanBase : kManBase + yearsOf(ticked, kMarried);
    for (int question = kMarried + 1; question < kQuestionCount; ++question)
        years += yearsOf(ticked, question);
    return years;
}

// Y = ⌊birthYear + E⌋; M = birthMonth + (E − ⌊E⌋) × 12, past 12 carried into Y;
// D = min(today's day, days in Y-M).
QDate DateOfDeath(double expectancy, int birthYear, int birthMonth, QDate today)
{
    const double whole = std::floor(expectancy);
    const int months = birthMonth - 1 + static_cast<int>(std::lround((expectancy - whole) * 12));
    const QDate first = QDate(birthYear + static_cast<int>(whole), 1, 1).addMonths(months);
    return {first.year(), first.month(), std::min(today.day(), first.daysInMonth())};
}

// months = max{k : earlier.addMonths(k) <= later}; the rest, later −
// earlier.addMonths(months), split into days, hours, minutes and seconds.
Span SpanBetween(const QDateTime &earlier, const QDateTime &later)
{
    const QDate from = earlier.date(), to = later.date();
    Span span;
    span.months = (to.year() - from.year()) * 12 + to.month() - from.month();
    if (earlier.addMonths(span.months) > later)
        --span.months;
    const qint64 rest = earlier.addMonths(span.months).secsTo(later);
    span.days = rest / kSecondsPerDay;
    span.hours = static_cast<int>(rest % kSecondsPerDay / 3600);
    span.minutes = static_cast<int>(rest % 3600 / 60);
    span.seconds = static_cast<int>(rest % 60);
    return span;
}

QString DateOfDeathText(double expectancy, int birthYear, int birthMonth, const QDateTime &now)
{
    const QDate death = DateOfDeath(expectancy, birthYear, birthMonth, now.date());
    return QStringLiteral("您将于公元%1年%2月%3日去世").arg(death.year()).arg(death.month()).arg(death.day());
}

// The end of the day of death is the midnight after it.
QString CountdownText(double expectancy, int birthYear, int birthMonth, const QDateTime &clock)
{
    const QDateTime now = wallClock(clock);
    const QDateTime end(DateOfDeath(expectancy, birthYear, birthMonth, now.date()).addDays(1), QTime(0, 0), Qt::UTC);
    const int sign = now <= end ? 1 : -1;
    const Span span = sign > 0 ? SpanBetween(now, end) : SpanBetween(end, now);
    const auto n = [sign](qint64 value) { return QString::number(sign * value); };
    return QStringLiteral("您距离死亡还有：%1 年 %2 月 %3 日 %4 时 %5 分 %6 秒")
        .arg(n(span.months / 12), n(span.months % 12), n(span.days), n(span.hours), n(span.minutes), n(span.seconds));
}

} // namespace 寿命计算
