#include "calc/money/BankRules.h"

#include "calc/NumberText.h"

#include <cmath>
#include <iterator>

namespace 银行利息计算 {
namespace {

// Annual rates in per cent, as written into field 1 ("3.60" keeps its zero).
constexpr Term kOneThreeFiveYears[] = {{u"一年", u"1.71"}, {u"三年", u"1.98"}, {u"五年", u"2.25"}};
constexpr Term kLumpSumTerms[] = {{u"半年", u"1.98"}, {u"三个月", u"1.71"}, {u"一年", u"2.25"},
                                  {u"二年", u"2.79"}, {u"三年", u"3.33"}, {u"五年", u"3.60"}};
constexpr Term kCallTerms[] = {{u"一天", u"0.81"}, {u"七天", u"1.35"}};

// By kind index.
constexpr KindLayout kLayouts[] = {
    // caption of label 4, second row,    term list,          monthly, rollover, rate
    {u"起存日期：", SecondRow::Dates,     {},                 false,   false,    u"0.36"}, // 活期
    {u"存款期限：", SecondRow::TypedTerm, {},                 false,   false},             // 定活两便
    {u"期限种类：", SecondRow::TermList,  kOneThreeFiveYears, true,    false},             // 存本取息
    {u"期限种类：", SecondRow::TermList,  kLumpSumTerms,      false,   true},              // 整存整取
    {u"期限种类：", SecondRow::TermList,  kOneThreeFiveYears, false,   false},             // 零存整取
    {u"期限种类：", SecondRow::TermList,  kCallTerms,         false,   false},             // 通知存款
};

// By item of the rollover list; "不转存" keeps field 8 as it is.
constexpr QStringView kRolloverRates[] = {{}, u"1.98", u"1.71", u"2.25", u"2.79", u"3.33", u"3.60"};
static_assert(std::size(kRolloverRates) == std::size(kRolloverItems));

// A typed term in days from these up, longest first.
constexpr struct {
    double fromDays;
    QStringView rate;
} kTypedTermRates[] = {{360, u"2.25"}, {180, u"1.98"}, {90, u"1.71"}, {0, u"0.36"}};

bool divides(double divisor, double year)
{
    return std::fmod(year, divisor) == 0;
}

bool isLeapYear(double year)
{
    return (divides(4, year) && !divides(100, year)) || divides(400, year);
}

template <typename T, std::size_t N>
const T *at(const T (&table)[N], int index)
{
    return index >= 0 && index < int(N) ? &table[index] : nullptr;
}

} // namespace

double WholeNumberOf(QStringView text)
{
    return numtext::roundHalfEven(numtext::leadingNumber(text));
}

int DaysInMonth(double year, double month)
{
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (!(month >= 1 && month <= 12) || month != std::floor(month))
        return 0;
    if (month == 2 && isLeapYear(year))
        return 29;
    return kDays[int(month) - 1];
}

const KindLayout *LayoutOf(int kind)
{
    return at(kLayouts, kind);
}

std::optional<QString> RateOfTerm(int kind, int term)
{
    const KindLayout *layout = LayoutOf(kind);
    if (!layout || term < 0 || term >= int(layout->terms.size()))
        return std::nullopt;
    return layout->terms[term].rate.toString();
}

std::optional<QString> RateOfRollover(int rollover)
{
    const QStringView *rate = at(kRolloverRates, rollover);
    if (!rate || rate->isEmpty())
        return std::nullopt;
    return rate->toString();
}

// d = Y × 360 + M × 30 + D
std::optional<QString> RateOfTypedTerm(double years, double months, double days)
{
    const double d = years * 360 + months * 30 + days;
    for (const auto &row : kTypedTermRates)
        if (d >= row.fromDays)
            return row.rate.toString();
    return std::nullopt;
}

} // namespace 银行利息计算
