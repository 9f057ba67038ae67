#include "calc/money/HouseCalc.h"

#include "calc/NumberText.h"

#include <cmath>
#include <iterator>

namespace 购房能力评估计算 {
namespace {

using calc::Num;
using calc::Run;

// The level monthly repayment, in yuan, of a loan of 10,000 yuan: equal
// instalments at 5.31 % a year (2 to 5 years) and 5.58 % (6 to 30 years),
// compounded monthly, to three decimals. One row per year of term, from 2.
constexpr double HouseRepaymentTable[] = {
    // 2 to 11 years
    440.104, 301.103, 231.7, 190.136, 163.753, 144.08, 129.379, 117.991, 108.923, 101.542,
    // 12 to 21 years
    95.425, 90.282, 85.902, 82.133, 78.861, 75.997, 73.473, 71.236, 69.241, 67.455,
    // 22 to 30 years
    65.848, 64.397, 63.082, 61.887, 60.798, 59.802, 58.89, 58.052, 57.282,
};

// The yearly insurance rate's multiple over the term (it grows more slowly
// than the years). One row per year of term, from 2.
constexpr double HouseInsuranceFactors[] = {
    // 2 to 11 years
    1.978, 2.9344, 3.8699, 4.7847, 5.6794, 6.5544, 7.4102, 8.2472, 9.0657, 9.8662,
    // 12 to 21 years
    10.6491, 11.4148, 12.1636, 12.8959, 13.6121, 14.3126, 14.9977, 15.6677, 16.3229, 16.9637,
    // 22 to 30 years
    17.5904, 18.2034, 18.8028, 19.389, 19.9624, 20.5231, 21.0715, 21.6078, 22.1323,
};

constexpr int kTermRows = 29;
static_assert(std::size(HouseRepaymentTable) == kTermRows && std::size(HouseInsuranceFactors) == kTermRows);

// Input fields 0 to 4 by their names in the messages.
constexpr QStringView HouseFieldNames[] = {u"可用购房资金", u"预计购房支出", u"预计房屋面积", u"公共维修基金比例",
                                           u"契税税率"};
constexpr Field kInputs[] = {Cash, Monthly, Area, FundRatio, DeedTaxRate};

constexpr double kTieredArea = 120; // square metres from which the deed tax is tiered

// k = N / 12 − 2: the row of a term of N monthly periods, when it is a whole
// number of years from 2 to 30.
std::optional<int> termRow(double periods)
{
    const double row = periods / 12 - 2;
    if (!(row >= 0 && row < kTermRows) || row != std::floor(row))
        return std::nullopt;
    return static_cast<int>(row);
}

// R(x): the nearest whole number, an exact half to the even neighbour.
Num R(Num x)
{
    return numtext::roundHalfEven(x.value());
}

// L = R(B / HouseRepaymentTable[k]) × 10,000, at most C × 3.2.
Num loan(Num C, Num B, int k)
{
    const Num L = R(B / HouseRepaymentTable[k]) * 10000;
    return C * 3.2 < L ? C * 3.2 : L;
}

// Below 120 m²: R(T × r4). From 120 m²: R(2 × (120 × U) + 4 × (T − 120 × U)) / 100,
// 2 % of the first 120 m² at the unit price and 4 % of the rest; r4 unused.
Num deedTax(Num T, Num U, Num A, Num r4)
{
    if (A < kTieredArea)
        return R(T * r4);
    return R(2 * (kTieredArea * U) + 4 * (T - kTieredArea * U)) / 100;
}

QString text(Num value)
{
    return numtext::toText(value.value());
}

// "20年(240期)" holds 240 periods: the number between the first "(" and the
// first "期"; 0 when there is none.
double periodsOf(QStringView term)
{
    const qsizetype open = term.indexOf(u'('), close = term.indexOf(u'期');
    if (open < 0 || close <= open)
        return 0;
    return numtext::leadingNumber(term.sliced(open + 1, close - open - 1));
}

// A message about an input field: %1 is its name.
QString fieldMessage(const QString &pattern, Field field)
{
    return pattern.arg(HouseFieldNames[field]);
}

// An input is missing when it is empty or its leading number is 0 ("元" too).
bool missing(const Run &run, Field field)
{
    return run.text(field).isEmpty() || run.read(field) == 0;
}

void workOut(Run &run, QStringView term)
{
    for (Field field : kInputs)
        if (missing(run, field))
            return run.say(fieldMessage(QStringLiteral("请填写“%1”"), field));
    // Only pasting gets past the key filter with more than digits and a point.
    // A whole text can read as 0 where its leading number did not ("1,1e-400"):
    // that is a zero input too, and an area of 0 would divide by nothing.
    for (Field field : kInputs) {
        if (!run.numeric({field}))
            return run.say(fieldMessage(QStringLiteral("请正确填写“%1”"), field));
        if (run.number(field) == 0)
            return run.say(fieldMessage(QStringLiteral("请填写“%1”"), field));
    }
    const auto results = ComputeHouseAffordability(run.number(Cash).value(), run.number(Monthly).value(),
                                                   periodsOf(term), run.number(Area).value(),
                                                   run.number(FundRatio).value(), run.number(DeedTaxRate).value());
    if (!results)
        return;
    for (int i = 0; i < std::ssize(*results); ++i)
        run.writeText(TotalPrice + i, (*results)[i]);
}

} // namespace

// C = F × 10,000; r3 = P3 / 100; r4 = P4 / 100; k = N / 12 − 2.
// T = R((C × 0.8 + L) × 100) / 100            total price
// U = R(T / A × 100) / 100                    unit price
// deed tax (see deedTax); fund R(T × r3); down payment R(20 × T) / 100;
// insurance R(T × 0.05 / 100 × HouseInsuranceFactors[k] × 100) / 100;
// lawyer R(T × 0.3) / 100; registration "200~500".
std::optional<HouseResults> ComputeHouseAffordability(double F, double B, double N, double A, double P3, double P4)
{
    const std::optional<int> k = termRow(N);
    if (!k)
        return std::nullopt;
    const Num C = Num(F) * 10000;
    const Num r3 = Num(P3) / 100, r4 = Num(P4) / 100;
    const Num T = R((C * 0.8 + loan(C, B, *k)) * 100) / 100;
    const Num U = R(T / A * 100) / 100;
    return HouseResults{
        text(T),
        text(U),
        text(deedTax(T, U, A, r4)),
        text(R(T * r3)),
        text(R(20 * T) / 100),
        text(R(T * 0.05 / 100 * HouseInsuranceFactors[*k] * 100) / 100),
        text(R(T * 0.3) / 100),
        QStringLiteral("200~500"),
    };
}

Outcome WorkOutHouse(const Texts &texts, QStringView term)
{
    return calc::trapped(texts, [term](Run &run) { workOut(run, term); }, {});
}

} // namespace 购房能力评估计算
