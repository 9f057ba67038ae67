#include "calc/money/BankCalc.h"

#include "calc/NumberText.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace 银行利息计算 {
namespace {

using calc::Num;
using calc::Run;

struct TermLength {
    QStringView text;
    double years;
};

constexpr TermLength kTermYears[] = {
    {u"一年", 1},   {u"二年", 2},      {u"三年", 3},         {u"五年", 5},
    {u"半年", 0.5}, {u"三个月", 0.25}, {u"一天", 1.0 / 360}, {u"七天", 7.0 / 360},
};

// The fixed "0.00" form.
void writeFixed(Run &run, int field, Num value)
{
    run.writeText(field, numtext::fixed2(value.value()));
}

// A day count within the two years the year lists offer:
// (y − current year) × 365 + the days of the months before m in year y + d.
Num dayNumber(const DateTexts &date, Num currentYear)
{
    const Num year = WholeNumberOf(date.year);
    const Num month = WholeNumberOf(date.month);
    Num days = (year - currentYear) * 365 + WholeNumberOf(date.day);
    for (int k = 1; k < month.value() && k <= 12; ++k)
        days = days + DaysInMonth(year.value(), k);
    return days;
}

bool anyEmpty(const DateTexts &date)
{
    return date.year.isEmpty() || date.month.isEmpty() || date.day.isEmpty();
}

bool allEmpty(const Run &run, std::initializer_list<int> fields)
{
    return std::ranges::all_of(fields, [&run](int field) { return run.text(field).isEmpty(); });
}

// The message of the first check that fails, in order; empty when all pass.
// The readings are not checked numbers: a number too large for arithmetic
// is still not 0, and the computation then says it is too large.
QString failedCheck(const Run &run, const Choices &choices)
{
    const auto reads = [&run](int field) { return numtext::leadingNumber(run.text(field)); };
    if (reads(Amount) == 0)
        return QStringLiteral("请填写“存款金额”！");
    if (reads(Rate) == 0)
        return QStringLiteral("请填写“存款利率”！");
    if (choices.kind == Current && anyEmpty(choices.start))
        return QStringLiteral("“起存日期”未完整填写！");
    if (choices.kind == Current && anyEmpty(choices.end))
        return QStringLiteral("“结束日期”未完整填写！");
    if (choices.kind == Flexible && allEmpty(run, {Years, Months, Days}))
        return QStringLiteral("“存款期限”未完整填写！");
    if (choices.kind == Flexible && reads(Years) == 0 && reads(Months) == 0 && reads(Days) == 0)
        return QStringLiteral("“存款期限”数值不能等于零！");
    return {};
}

// True when the computation may go on; otherwise the press ends with the
// failed check's message.
bool ValidateBank(Run &run, const Choices &choices)
{
    const QString message = failedCheck(run, choices);
    if (!message.isEmpty())
        run.say(message);
    return message.isEmpty();
}

// 活期, by the days between the two dates, a year of 365 days:
// interest = amount × rate / 365 / 100 × days, rounded half to even.
void BankCurrentInterest(Run &run, const Choices &choices)
{
    const Num dailyRate = run.read(Rate) / 365 / 100;
    const Num currentYear = WholeNumberOf(choices.currentYear);
    const Num days = dayNumber(choices.end, currentYear) - dayNumber(choices.start, currentYear);
    if (days > 365 || days <= 0)
        return run.say(QStringLiteral("活期计算器仅计算一年以内的利息！"));
    writeFixed(run, Interest, numtext::round2((run.read(Amount) * dailyRate * days).value()));
    run.write(Total, run.read(Amount) + run.read(Interest));
}

// 定活两便: months = (Y × 360 + M × 30 + D) / 30;
// interest = amount × rate × 0.01 × months / 12, × 0.6 beyond 3 months.
void BankFlexibleInterest(Run &run)
{
    const Num months = (run.read(Years) * 360 + run.read(Months) * 30 + run.read(Days)) / 30;
    Num interest = run.read(Amount) * run.read(Rate) * 0.01 * months / 12;
    if (months > 3)
        interest = interest * 0.6;
    writeFixed(run, Interest, interest);
    run.write(Total, run.read(Amount) + run.read(Interest));
}

// 整存整取: interest1 = amount × rate × 0.01 × t; rolled over once:
// interest = rate2 × (amount + interest1) × 0.01 × t2 + interest1.
void BankFixedInterest(Run &run, const Choices &choices)
{
    const Num amount = run.read(Amount);
    const Num interest1 = amount * run.read(Rate) * 0.01 * TermYears(choices.term);
    const Num total1 = amount + interest1;
    if (choices.rollover == kNoRollover) {
        writeFixed(run, Interest, interest1);
        writeFixed(run, Total, total1);
        return;
    }
    writeFixed(run, Interest, run.read(RolloverRate) * total1 * 0.01 * TermYears(choices.rollover) + interest1);
    writeFixed(run, Total, amount + run.read(Interest));
}

// 存本取息, 零存整取, 通知存款: interest = amount × rate × 0.01 × t;
// 存本取息 draws interest / (t × 12) a month.
void BankTermInterest(Run &run, const Choices &choices)
{
    const Num years = TermYears(choices.term);
    const Num interest = run.read(Amount) * run.read(Rate) * 0.01 * years;
    writeFixed(run, Interest, interest);
    writeFixed(run, Total, run.read(Interest) + run.read(Amount));
    if (choices.kind == InterestDrawn)
        writeFixed(run, MonthlyInterest, interest / (years * 12));
}

void runKind(Run &run, const Choices &choices)
{
    switch (choices.kind) {
    case Current: return BankCurrentInterest(run, choices);
    case Flexible: return BankFlexibleInterest(run);
    case LumpSum: return BankFixedInterest(run, choices);
    case InterestDrawn:
    case Instalment:
    case Call: return BankTermInterest(run, choices);
    default: return;
    }
}

} // namespace

double TermYears(QStringView text)
{
    const auto found = std::ranges::find(kTermYears, text, &TermLength::text);
    return found == std::end(kTermYears) ? 0 : found->years;
}

Outcome WorkOutBank(const Texts &texts, const Choices &choices)
{
    // A term list always shows a term above zero: the monthly interest never
    // divides by zero.
    return calc::trapped(texts, [&choices](Run &run) {
        if (ValidateBank(run, choices))
            runKind(run, choices);
    }, {.divisionByZero = {}, .keepWrites = false});
}

} // namespace 银行利息计算
