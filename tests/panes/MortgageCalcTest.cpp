// The mortgage calculator's logic: the known figures, the schedule adding up
// under every kind of loan and prepayment, no interest, one month, a combined
// loan as the sum of its parts, amounts from the house price, and what the
// fields refuse.
#include "morvane/MortgageCalc.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <numeric>
#include <stdexcept>

using namespace 房贷计算;

namespace {

Request commercialLoan(const char *amount, const char *rate, const char *years)
{
    Request q;
    q.text(Field::Amount) = QString::fromUtf8(amount);
    q.text(Field::CommercialRate) = QString::fromUtf8(rate);
    q.text(Field::FundRate) = QStringLiteral("3.25"); // the provident fund rate the combined loans' figures were worked at
    for (Field term : {Field::Term, Field::CommercialTerm, Field::FundTerm}) // as the pane holds all three
        q.text(term) = QString::fromUtf8(years);
    return q;
}

Request withPrepayment(Request q, const char *after, const char *amount, PrepayMode mode)
{
    q.prepay = true;
    q.plan = {PlanRow{QString::fromUtf8(after), QString::fromUtf8(amount), mode}};
    return q;
}

// A refusal throws: GoogleTest fails the case that asked and goes on with the
// next one, where an empty result would have let the caller index rows that
// are not there and take the whole program down.
Result resultOf(const Request &q)
{
    const auto out = calculate(q);
    if (const auto *p = std::get_if<Problem>(&out))
        throw std::runtime_error("refused: " + p->message.toStdString());
    return std::get<Result>(out);
}

Fen sumOf(const QList<Row> &rows, Fen Row::*column)
{
    return std::accumulate(rows.cbegin(), rows.cend(), Fen(0), [column](Fen s, const Row &r) { return s + r.*column; });
}

// 1,000,000 at 4.9 % over 30 years, r = 0.049 ÷ 12:
// 等额本息 M = P·r·(1+r)^360 ÷ ((1+r)^360 − 1) = 5307.2672…, interest 360·M − P = 910616.19…
// 等额本金 first P ÷ 360 + P·r = 2777.78 + 4083.33 = 6861.11, decrease P ÷ 360 · r = 11.3425…,
//          interest P·r·361 ÷ 2 = 737041.666…
TEST(MortgageCalc, KnownFiguresOfOneMillionAtFourPointNinePerCentOverThirtyYears)
{
    const Result r = resultOf(commercialLoan("1000000", "4.9", "30"));
    EXPECT_EQ(yuan(r.instalment.firstPayment), "5307.27");
    EXPECT_EQ(yuan(r.instalment.totalInterest), "910616.19");
    EXPECT_EQ(yuan(r.instalment.totalPayment), "1910616.19");
    EXPECT_EQ(yuan(r.principal.firstPayment), "6861.11");
    EXPECT_EQ(yuan(r.principal.decrease), "11.34");
    EXPECT_EQ(yuan(r.principal.totalInterest), "737041.67");
    EXPECT_EQ(yuan(r.principal.totalPayment), "1737041.67");

    const QList<Row> &instalments = r.instalment.rows;
    ASSERT_EQ(instalments.size(), 360);
    EXPECT_TRUE(std::all_of(instalments.cbegin(), instalments.cend() - 1,
                            [](const Row &row) { return row.payment == 530727; }))
        << "every payment but the last is the monthly payment";
    EXPECT_EQ(instalments.last().payment, 530626) << "the last settles the fen rounding";
    const QList<Row> &principals = r.principal.rows;
    ASSERT_EQ(principals.size(), 360);
    EXPECT_EQ(principals[0].interest - principals[1].interest, 1134);
    EXPECT_TRUE(std::all_of(principals.cbegin(), principals.cend() - 1,
                            [](const Row &row) { return row.principal == 277778; }));
}

// A row of the prepayment plan: with the payment of month `months`.
PlanRow prepaidAfter(const char *months, const char *amount, PrepayMode mode = PrepayMode::ShortenTerm)
{
    return PlanRow{QString::fromUtf8(months), QString::fromUtf8(amount), mode};
}

// A row of the prepayment plan of a loan with payment dates: with the payment of that month.
PlanRow prepaidOn(QDate date, const char *amount, PrepayMode mode = PrepayMode::ShortenTerm)
{
    return PlanRow{{}, QString::fromUtf8(amount), mode, date};
}

Request withPlan(Request q, const QList<PlanRow> &rows)
{
    q.prepay = true;
    q.plan = rows;
    return q;
}

// The commercial rate as LPR + 基点; the fixed rate's field holds what cannot be read.
Request lprLoan(const char *amount, const char *lpr, const char *points, const char *years)
{
    Request q = commercialLoan(amount, "不读", years);
    q.rates = RateMode::LprSpread;
    q.text(Field::Lpr) = QString::fromUtf8(lpr);
    q.text(Field::BasisPoints) = QString::fromUtf8(points);
    return q;
}

// A combined loan whose parts have terms of their own.
Request withTerms(Request q, const char *commercial, const char *fund)
{
    q.text(Field::CommercialTerm) = QString::fromUtf8(commercial);
    q.text(Field::FundTerm) = QString::fromUtf8(fund);
    return q;
}

Request dated(Request q, QDate firstPayment)
{
    q.firstPayment = firstPayment;
    return q;
}

// Twenty prepayments, one every six months, alternately shortening the term
// and lowering the payment, of 5100, 5200 … 7000 元; on the dates of those
// payments when the first is given.
QList<PlanRow> twentyPrepayments(QDate first = {})
{
    QList<PlanRow> rows;
    for (int k = 1; k <= kMaxPrepayments; ++k)
        rows << PlanRow{QString::number(6 * k), QString::number(5000 + 100 * k),
                        k % 2 ? PrepayMode::ShortenTerm : PrepayMode::LowerPayment,
                        first.isValid() ? paymentDate(first, 6 * k) : QDate()};
    return rows;
}

struct ScheduleCase {
    friend void PrintTo(const ScheduleCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    Request request;
};

Request combinedLoan(const char *commercial, const char *fund, const char *years)
{
    Request q = commercialLoan("", "4.9", years);
    q.type = LoanType::Combined;
    q.text(Field::CommercialAmount) = QString::fromUtf8(commercial);
    q.text(Field::FundAmount) = QString::fromUtf8(fund);
    return q;
}

Request inMonths(Request q, const char *months)
{
    q.unit = TermUnit::Months;
    for (Field term : {Field::Term, Field::CommercialTerm, Field::FundTerm})
        q.text(term) = QString::fromUtf8(months);
    return q;
}

const ScheduleCase kScheduleCases[] = {
    {"OneMillionThirtyYears", commercialLoan("1000000", "4.9", "30")},
    {"OddAmountOddMonths", inMonths(commercialLoan("350000.37", "3.1", ""), "127")},
    {"SmallLoanLongTerm", commercialLoan("999.99", "5.88", "30")},
    {"HighRate", commercialLoan("250000", "36.5", "30")},
    {"NoInterest", commercialLoan("100000", "0", "7")},
    {"OneMonth", inMonths(commercialLoan("10000", "12", ""), "1")},
    {"Combined", combinedLoan("600000", "400000", "25")},
    {"ShortenTerm", withPrepayment(commercialLoan("1000000", "4.9", "30"), "60", "200000", PrepayMode::ShortenTerm)},
    {"LowerPayment", withPrepayment(commercialLoan("1000000", "4.9", "30"), "60", "200000", PrepayMode::LowerPayment)},
    {"ShortenOdd", withPrepayment(inMonths(commercialLoan("350000", "3.1", ""), "127"), "17", "12345.67",
                                  PrepayMode::ShortenTerm)},
    {"PaidOffEarly", withPrepayment(commercialLoan("300000", "4.9", "10"), "24", "5000000", PrepayMode::ShortenTerm)},
    {"LowerAfterFirstMonth", withPrepayment(commercialLoan("80000", "0", "2"), "1", "1000", PrepayMode::LowerPayment)},
    {"CombinedShorten", withPrepayment(combinedLoan("600000", "400000", "25"), "36", "700000", PrepayMode::ShortenTerm)},
    {"CombinedLower", withPrepayment(combinedLoan("600000", "400000", "25"), "36", "100000", PrepayMode::LowerPayment)},
    {"LeavesAlmostNothing", withPrepayment(commercialLoan("1000000", "4.9", "30"), "12", "985000",
                                           PrepayMode::LowerPayment)},
    // 1 元 at 100 % a year: 0.08 a month (0.0833… rounded) while a month's
    // interest is 0.08 or 0.09 for hundreds of months. A row pays at least
    // its interest; its principal never goes below 0.
    {"OneYuanAtAHundredPerCent", inMonths(commercialLoan("1", "100", ""), "360")},
    // A fen prepaid leaves 0.99, whose interest the kept 0.08 does not cover:
    // the months stay.
    {"OneYuanShortened", withPrepayment(inMonths(commercialLoan("1", "100", ""), "360"), "12", "0.01",
                                        PrepayMode::ShortenTerm)},
    {"OneYuanLowered", withPrepayment(inMonths(commercialLoan("1", "100", ""), "360"), "12", "0.01",
                                      PrepayMode::LowerPayment)},
    {"LprSpread", lprLoan("1000000", "3.5", "-30", "30")},
    {"SeparateTerms", withTerms(combinedLoan("1100000", "600000", ""), "30", "20")},
    {"SeparateTermsInMonths", withTerms(inMonths(combinedLoan("350000.37", "123456.78", ""), ""), "127", "33")},
    {"FundPartLonger", withTerms(combinedLoan("200000", "800000", ""), "5", "30")},
    {"ThreePrepayments",
     withPlan(commercialLoan("1000000", "4.9", "30"),
              {prepaidAfter("24", "100000"), prepaidAfter("60", "200000", PrepayMode::LowerPayment),
               prepaidAfter("120", "50000")})},
    {"TwoInOneMonth", withPlan(commercialLoan("1000000", "4.9", "30"),
                               {prepaidAfter("60", "120000"), prepaidAfter("60", "80000")})},
    {"SeparateTermsWithAPlan",
     withPlan(withTerms(combinedLoan("600000", "400000", ""), "25", "10"),
              {prepaidAfter("36", "300000", PrepayMode::LowerPayment), prepaidAfter("60", "200000"),
               prepaidAfter("100", "50000")})},
    {"TwentyPrepayments", withPlan(commercialLoan("1000000", "4.9", "30"), twentyPrepayments())},
    {"DatedFromAMonthEnd", dated(withPlan(commercialLoan("300000", "4.1", "10"),
                                          {prepaidOn(QDate(2025, 2, 28), "20000"),
                                           prepaidOn(QDate(2028, 2, 1), "30000", PrepayMode::LowerPayment)}),
                                 QDate(2024, 1, 31))},
};

class Schedules : public testing::TestWithParam<ScheduleCase> {};

// Each row: payment = principal + interest, the balance falls by the
// principal; the last balance is 0; the payments add up to the amount plus
// the interest shown, less the interest a prepayment saved.
TEST_P(Schedules, AddUpToTheFen)
{
    const Result r = resultOf(GetParam().request);
    for (Method method : {Method::EqualInstalment, Method::EqualPrincipal}) {
        SCOPED_TRACE(method == Method::EqualInstalment ? "等额本息" : "等额本金");
        const MethodResult &m = r.of(method);
        ASSERT_FALSE(m.rows.isEmpty());
        const Fen amount = m.totalPayment - m.totalInterest;
        Fen balance = amount;
        for (qsizetype i = 0; i < m.rows.size(); ++i) {
            const Row &row = m.rows[i];
            ASSERT_EQ(row.month, i + 1);
            ASSERT_EQ(row.payment, row.principal + row.interest) << "month " << row.month;
            ASSERT_GE(row.interest, 0) << "month " << row.month;
            ASSERT_GE(row.principal, row.prepaid) << "month " << row.month;
            balance -= row.principal;
            ASSERT_EQ(row.balance, balance) << "month " << row.month;
            ASSERT_GE(balance, 0) << "month " << row.month;
        }
        EXPECT_EQ(m.rows.last().balance, 0);
        EXPECT_EQ(sumOf(m.rows, &Row::interest), m.totalInterest - m.saved);
        EXPECT_EQ(sumOf(m.rows, &Row::payment), amount + m.totalInterest - m.saved);
        EXPECT_EQ(m.months, m.rows.size());
        EXPECT_EQ(m.rows.first().payment - m.rows.first().prepaid, m.firstPayment);
    }
}

INSTANTIATE_TEST_SUITE_P(MortgageCalc, Schedules, testing::ValuesIn(kScheduleCases),
                         [](const auto &test) { return std::string(test.param.name); });

// Without interest both methods repay 120000 ÷ 120 = 1000 a month.
TEST(MortgageCalc, ARateOfZeroRepaysThePrincipalOnly)
{
    const Result r = resultOf(commercialLoan("120000", "0", "10"));
    for (const MethodResult *m : {&r.instalment, &r.principal}) {
        EXPECT_EQ(yuan(m->firstPayment), "1000.00");
        EXPECT_EQ(yuan(m->totalInterest), "0.00");
        EXPECT_EQ(yuan(m->totalPayment), "120000.00");
        EXPECT_EQ(sumOf(m->rows, &Row::interest), 0);
    }
    EXPECT_EQ(yuan(r.principal.decrease), "0.00");
}

// One month at 12 % a year: 10000 + 10000 × 1 % = 10100 under either method.
TEST(MortgageCalc, OneMonthRepaysEverythingAtOnce)
{
    const Result r = resultOf(inMonths(commercialLoan("10000", "12", ""), "1"));
    for (const MethodResult *m : {&r.instalment, &r.principal}) {
        ASSERT_EQ(m->rows.size(), 1);
        EXPECT_EQ(yuan(m->firstPayment), "10100.00");
        EXPECT_EQ(yuan(m->totalInterest), "100.00");
        EXPECT_EQ(m->rows.front().balance, 0);
    }
}

Request fundLoan(const char *amount, const char *years)
{
    Request q = commercialLoan(amount, "4.9", years);
    q.type = LoanType::Fund;
    return q;
}

// A combined loan is its two loans side by side, each rounded as its own.
TEST(MortgageCalc, ACombinedLoanIsTheSumOfItsParts)
{
    const Result combined = resultOf(combinedLoan("600000", "400000", "25"));
    const Result commercial = resultOf(commercialLoan("600000", "4.9", "25"));
    const Result fund = resultOf(fundLoan("400000", "25"));
    for (Method method : {Method::EqualInstalment, Method::EqualPrincipal}) {
        SCOPED_TRACE(method == Method::EqualInstalment ? "等额本息" : "等额本金");
        const MethodResult &c = combined.of(method), &a = commercial.of(method), &b = fund.of(method);
        EXPECT_EQ(c.firstPayment, a.firstPayment + b.firstPayment);
        EXPECT_EQ(c.decrease, a.decrease + b.decrease);
        EXPECT_EQ(c.totalInterest, a.totalInterest + b.totalInterest);
        EXPECT_EQ(c.totalPayment, a.totalPayment + b.totalPayment);
        ASSERT_EQ(c.rows.size(), 300);
        ASSERT_EQ(a.rows.size(), 300);
        ASSERT_EQ(b.rows.size(), 300);
        for (qsizetype i = 0; i < c.rows.size(); ++i) {
            ASSERT_EQ(c.rows[i].payment, a.rows[i].payment + b.rows[i].payment) << "month " << i + 1;
            ASSERT_EQ(c.rows[i].interest, a.rows[i].interest + b.rows[i].interest) << "month " << i + 1;
            ASSERT_EQ(c.rows[i].balance, a.rows[i].balance + b.rows[i].balance) << "month " << i + 1;
        }
    }
    EXPECT_EQ(yuan(combined.instalment.firstPayment), "5421.93");
    EXPECT_EQ(yuan(combined.principal.totalInterest), "531766.67");
}

struct PrepaymentCase {
    friend void PrintTo(const PrepaymentCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    const char *after, *amount;
    Method method;
    PrepayMode mode;
    int months;
    const char *nextPayment, *saved;
};

// Prepayments on 1,000,000 at 4.9 % over 30 years (5307.27 a month, or
// 2777.78 of principal a month), r = 0.049 ÷ 12.
// 200000 with the 60th payment: 等额本息 owes 716976.91 after it; kept at
// 5307.27 it is repaid in 197 more months (over 196 it would cost 5322.16,
// over 197 5304.51); over the 300 left it costs 4149.71 a month. 等额本金
// owes 633333.20: at 2777.78 of principal a month ⌈633333.20 ÷ 2777.78⌉ =
// 228 more months; over 300, 2111.11 of principal a month.
// 100000 with the 12th payment: 等额本息 owes 884978.38 after it; kept at
// 5307.27 it is repaid in 281 more months (over 280 it would cost 5310.29,
// over 281 5300.17). 等额本金 owes 866666.64: ⌈866666.64 ÷ 2777.78⌉ = 312
// more months; the 13th pays 2777.78 + 866666.64 × r = 2777.78 + 3538.89.
// What is saved is the interest of the schedule as first shown less that of
// the schedule with the prepayment.
const PrepaymentCase kPrepaymentCases[] = {
    {"InstalmentShortenTerm", "60", "200000", Method::EqualInstalment, PrepayMode::ShortenTerm, 257, "5307.27",
     "347479.38"},
    {"InstalmentLowerPayment", "60", "200000", Method::EqualInstalment, PrepayMode::LowerPayment, 360, "4149.71",
     "147267.29"},
    {"PrincipalShortenTerm", "60", "200000", Method::EqualPrincipal, PrepayMode::ShortenTerm, 288, "5363.89",
     "216008.70"},
    {"PrincipalLowerPayment", "60", "200000", Method::EqualPrincipal, PrepayMode::LowerPayment, 360, "4697.22",
     "122908.42"},
    {"InstalmentShortenTermAfterAYear", "12", "100000", Method::EqualInstalment, PrepayMode::ShortenTerm, 293,
     "5307.27", "259314.04"},
    {"PrincipalShortenTermAfterAYear", "12", "100000", Method::EqualPrincipal, PrepayMode::ShortenTerm, 324,
     "6316.67", "134954.64"},
};

class Prepayments : public testing::TestWithParam<PrepaymentCase> {};

TEST_P(Prepayments, SaveInterest)
{
    const PrepaymentCase &c = GetParam();
    const MethodResult m =
        resultOf(withPrepayment(commercialLoan("1000000", "4.9", "30"), c.after, c.amount, c.mode)).of(c.method);
    EXPECT_EQ(m.months, c.months);
    EXPECT_EQ(yuan(m.nextPayment), c.nextPayment);
    EXPECT_EQ(yuan(m.saved), c.saved);
    const int after = QByteArray(c.after).toInt();
    ASSERT_GE(m.rows.size(), after);
    EXPECT_EQ(yuan(m.rows[after - 1].prepaid), c.amount + QStringLiteral(".00"));
    EXPECT_EQ(m.prepaid, m.rows[after - 1].prepaid);
    EXPECT_EQ(yuan(m.firstPayment), c.method == Method::EqualInstalment ? "5307.27" : "6861.11")
        << "the loan's own figures stay";
}

INSTANTIATE_TEST_SUITE_P(MortgageCalc, Prepayments, testing::ValuesIn(kPrepaymentCases),
                         [](const auto &test) { return std::string(test.param.name); });

class ShortenedSchedules : public testing::TestWithParam<ScheduleCase> {};

// 缩短年限 keeps the loan's payment (等额本息) or its monthly principal
// (等额本金) every month after the prepayment; only the last month pays less.
TEST_P(ShortenedSchedules, KeepThePaymentOrThePrincipalToTheLastMonth)
{
    const Request &q = GetParam().request;
    const int after = q.plan.front().after.toInt();
    const Result r = resultOf(q);
    for (Method method : {Method::EqualInstalment, Method::EqualPrincipal}) {
        SCOPED_TRACE(method == Method::EqualInstalment ? "等额本息" : "等额本金");
        const MethodResult &m = r.of(method);
        const Fen kept = method == Method::EqualInstalment ? m.rows.first().payment : m.rows.first().principal;
        ASSERT_GT(m.rows.size(), after + 1) << "more than one month after the prepayment";
        const auto keptOf = [method](const Row &row) {
            return method == Method::EqualInstalment ? row.payment : row.principal;
        };
        for (qsizetype i = after; i < m.rows.size() - 1; ++i)
            ASSERT_EQ(keptOf(m.rows[i]), kept) << "month " << i + 1;
        EXPECT_LE(keptOf(m.rows.last()), kept);
        EXPECT_GT(keptOf(m.rows.last()), 0);
    }
}

const ScheduleCase kShortenedCases[] = {
    {"AfterAYear", withPrepayment(commercialLoan("1000000", "4.9", "30"), "12", "100000", PrepayMode::ShortenTerm)},
    {"AfterFiveYears", withPrepayment(commercialLoan("1000000", "4.9", "30"), "60", "200000", PrepayMode::ShortenTerm)},
    {"OddAmountAndTerm", withPrepayment(inMonths(commercialLoan("350000", "3.1", ""), "127"), "17", "12345.67",
                                        PrepayMode::ShortenTerm)},
    {"HighRate", withPrepayment(commercialLoan("250000", "36.5", "30"), "100", "1000", PrepayMode::ShortenTerm)},
    {"NoInterest", withPrepayment(commercialLoan("100000", "0", "7"), "10", "5000.01", PrepayMode::ShortenTerm)},
};

INSTANTIATE_TEST_SUITE_P(MortgageCalc, ShortenedSchedules, testing::ValuesIn(kShortenedCases),
                         [](const auto &test) { return std::string(test.param.name); });

struct BoundaryCase {
    friend void PrintTo(const BoundaryCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    Method method;
    Fen amount, prepaid;
    int months;
};

// 12 months at 6 % a year, r = 0.5 % a month; the prepayment comes with the
// first payment, and 缩短年限 keeps the loan's payment or principal.
//   等额本息 23354.00 pays 2010.00 a month: the first month's interest is
//   116.77, its principal 1893.23, leaving 21460.77. Less 19460.77 leaves
//   2000.00, and 2000.00 × 1.005 = 2010.00: one more month. A fen more left
//   owes 0.01 after it: a month more.
//   等额本息 4694.20 pays 404.01 a month: interest 23.47, principal 380.54,
//   leaving 4313.66; less 3511.66 leaves 802.00, repaid in two months: 4.01 of
//   interest and 400.00 of principal, then 402.00 × 1.005 = 404.01.
//   等额本金 12000.00 repays 1000.00 of principal a month: 11000.00 left after
//   the first; less 9000.00 leaves 2000.00, two more months; a fen more, three.
const BoundaryCase kBoundaryCases[] = {
    {"InstalmentRepaidInExactlyOneMonth", Method::EqualInstalment, 2335400, 1946077, 2},
    {"InstalmentOneFenMoreTakesAnother", Method::EqualInstalment, 2335400, 1946076, 3},
    {"InstalmentRepaidInExactlyTwoMonths", Method::EqualInstalment, 469420, 351166, 3},
    {"PrincipalRepaidInExactlyTwoMonths", Method::EqualPrincipal, 1200000, 900000, 3},
    {"PrincipalOneFenMoreTakesAnother", Method::EqualPrincipal, 1200000, 899999, 4},
};

class ShortenedBoundaries : public testing::TestWithParam<BoundaryCase> {};

// What the kept payment repays in exactly k months takes k months, not k + 1.
TEST_P(ShortenedBoundaries, TakeTheFewestMonthsThatRepay)
{
    const BoundaryCase &c = GetParam();
    const Loan loan{c.amount, 6, 12};
    const QList<Row> rows = schedule(loan, c.method, {Prepayment{1, c.prepaid, PrepayMode::ShortenTerm}});
    ASSERT_EQ(rows.size(), c.months);
    const Fen kept = c.method == Method::EqualInstalment ? schedule(loan, c.method).first().payment
                                                         : schedule(loan, c.method).first().principal;
    for (const Row &row : rows.mid(1))
        EXPECT_LE(c.method == Method::EqualInstalment ? row.payment : row.principal, kept) << "month " << row.month;
    EXPECT_EQ(rows.last().balance, 0);
}

INSTANTIATE_TEST_SUITE_P(MortgageCalc, ShortenedBoundaries, testing::ValuesIn(kBoundaryCases),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(MortgageCalc, APrepaymentBeyondTheBalancePaysTheLoanOff)
{
    const Result r = resultOf(withPrepayment(commercialLoan("300000", "4.9", "10"), "24", "5000000",
                                             PrepayMode::LowerPayment));
    for (const MethodResult *m : {&r.instalment, &r.principal}) {
        EXPECT_EQ(m->months, 24);
        EXPECT_EQ(m->nextPayment, 0);
        ASSERT_FALSE(m->rows.isEmpty());
        EXPECT_LT(m->rows.last().prepaid, 30000000) << "only what was owed";
        EXPECT_EQ(m->rows.last().balance, 0);
    }
}

struct BeyondCase {
    friend void PrintTo(const BeyondCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    Request request;
    bool said;
    const char *instalmentPrepaid, *principalPrepaid;
};

// After 12 payments of 1,000,000 at 4.9 % over 30 years 等额本息 owes
// 984978.38, 等额本金 966666.64 (12 × 2777.78 = 33333.36 repaid). After 36
// payments of the combined loan over 25 years the commercial part (600000 at
// 4.9 %) owes 560427.10 or 528000.00, the provident fund part (400000 at
// 3.25 %) 367302.76 or 352000.12: 927729.86 or 880000.12 in all.
const BeyondCase kBeyondCases[] = {
    {"FarBeyond", withPrepayment(commercialLoan("1000000", "4.9", "30"), "12", "5000000", PrepayMode::ShortenTerm),
     true, "984978.38", "966666.64"},
    {"AllThatOneMethodOwes",
     withPrepayment(commercialLoan("1000000", "4.9", "30"), "12", "966666.64", PrepayMode::ShortenTerm), false,
     "966666.64", "966666.64"},
    {"AFenBeyondWhatOneMethodOwes",
     withPrepayment(commercialLoan("1000000", "4.9", "30"), "12", "966666.65", PrepayMode::LowerPayment), true,
     "966666.65", "966666.64"},
    {"BeyondBothPartsOfACombinedLoan",
     withPrepayment(combinedLoan("600000", "400000", "25"), "36", "1000000", PrepayMode::ShortenTerm), true,
     "927729.86", "880000.12"},
};

class PrepaymentsBeyondTheBalance : public testing::TestWithParam<BeyondCase> {};

// A prepayment of more than is owed pays the loan off with what is owed, and
// says so beside the field.
TEST_P(PrepaymentsBeyondTheBalance, AreSaidBesideTheFieldAndPayOnlyWhatIsOwed)
{
    const BeyondCase &c = GetParam();
    const Result r = resultOf(c.request);
    EXPECT_EQ(yuan(r.instalment.prepaid), c.instalmentPrepaid);
    EXPECT_EQ(yuan(r.principal.prepaid), c.principalPrepaid);
    ASSERT_EQ(r.note.has_value(), c.said);
    if (c.said) {
        EXPECT_EQ(r.note->field, Field::PrepayAmount);
        EXPECT_EQ(r.note->message, "提前还款额超过剩余本金，按一次还清计算");
    }
}

INSTANTIATE_TEST_SUITE_P(MortgageCalc, PrepaymentsBeyondTheBalance, testing::ValuesIn(kBeyondCases),
                         [](const auto &test) { return std::string(test.param.name); });

// 700000 prepaid after 36 months: the commercial part (4.9 %) is paid off,
// what is left of the 700000 goes to the provident fund part (3.25 %).
TEST(MortgageCalc, ACombinedLoansPrepaymentGoesToTheDearerPartFirst)
{
    const Request q = withPrepayment(combinedLoan("600000", "400000", "25"), "36", "700000", PrepayMode::ShortenTerm);
    const MethodResult combined = resultOf(q).instalment;
    const QList<Row> commercial = resultOf(commercialLoan("600000", "4.9", "25")).instalment.rows;
    ASSERT_EQ(commercial.size(), 300);
    const QByteArray rest = yuan(70000000 - commercial[35].balance).toUtf8();
    const MethodResult fundAlone =
        resultOf(withPrepayment(fundLoan("400000", "25"), "36", rest.constData(), PrepayMode::ShortenTerm)).instalment;
    ASSERT_GT(combined.rows.size(), 36);
    EXPECT_EQ(combined.rows[35].prepaid, 70000000);
    EXPECT_EQ(combined.months, fundAlone.months);
    EXPECT_EQ(combined.nextPayment, fundAlone.nextPayment);
    ASSERT_EQ(combined.rows.size(), fundAlone.rows.size());
    for (qsizetype i = 36; i < combined.rows.size(); ++i)
        ASSERT_EQ(combined.rows[i].payment, fundAlone.rows[i].payment) << "month " << i + 1;
}

TEST(MortgageCalc, LenientTextsAreRead)
{
    Request q = commercialLoan(" 1,000,000 元", "4.9%", " 30 ");
    EXPECT_EQ(yuan(resultOf(q).instalment.firstPayment), "5307.27");
    q.text(Field::FundRate) = QStringLiteral("abc");
    q.plan = {PlanRow{QStringLiteral("abc")}};
    EXPECT_EQ(yuan(resultOf(q).instalment.firstPayment), "5307.27") << "fields not in use are not read";
}

struct RefusalCase {
    friend void PrintTo(const RefusalCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    void (*edit)(Request &);
    Field field;
    const char *message;
};

Request shareLoan(LoanType type)
{
    Request q = commercialLoan("", "4.9", "30");
    q.type = type;
    q.mode = AmountMode::HouseShare;
    q.text(Field::HousePrice) = QStringLiteral("1000000");
    q.text(Field::Share) = QStringLiteral("70");
    return q;
}

const RefusalCase kRefusals[] = {
    {"EmptyAmount", [](Request &q) { q.text(Field::Amount) = ""; }, Field::Amount, "请输入贷款总额"},
    {"BlankAmount", [](Request &q) { q.text(Field::Amount) = "  "; }, Field::Amount, "请输入贷款总额"},
    {"LettersForAmount", [](Request &q) { q.text(Field::Amount) = "12a"; }, Field::Amount, "贷款总额须为数字"},
    {"ZeroAmount", [](Request &q) { q.text(Field::Amount) = "0"; }, Field::Amount, "贷款总额须大于 0"},
    {"NegativeAmount", [](Request &q) { q.text(Field::Amount) = "-5"; }, Field::Amount, "贷款总额须大于 0"},
    {"AmountBelowTheFen", [](Request &q) { q.text(Field::Amount) = "100.005"; }, Field::Amount,
     "贷款总额最多两位小数（精确到分）"},
    {"AmountBeyondTenBillion", [](Request &q) { q.text(Field::Amount) = "10000000000.01"; }, Field::Amount,
     "贷款总额不能超过 100 亿元"},
    {"EmptyRate", [](Request &q) { q.text(Field::CommercialRate) = ""; }, Field::CommercialRate,
     "请输入商业贷款利率"},
    {"NegativeRate", [](Request &q) { q.text(Field::CommercialRate) = "-0.1"; }, Field::CommercialRate,
     "商业贷款利率不能为负数"},
    {"WordsForRate", [](Request &q) { q.text(Field::CommercialRate) = "四点九"; }, Field::CommercialRate,
     "商业贷款利率须为数字"},
    {"RateAboveAHundred", [](Request &q) { q.text(Field::CommercialRate) = "100.01"; }, Field::CommercialRate,
     "商业贷款利率不能超过 100%"},
    {"RateWithFiveDecimals", [](Request &q) { q.text(Field::CommercialRate) = "4.90001"; }, Field::CommercialRate,
     "商业贷款利率最多四位小数"},
    {"FundRateOfAFundLoan", [](Request &q) { q.type = LoanType::Fund; q.text(Field::FundRate) = "x"; },
     Field::FundRate, "公积金贷款利率须为数字"},
    {"ThirtyOneYears", [](Request &q) { q.text(Field::Term) = "31"; }, Field::Term, "贷款年限不能超过 30 年"},
    {"ZeroYears", [](Request &q) { q.text(Field::Term) = "0"; }, Field::Term, "贷款年限须为 1 到 30 之间的整数"},
    {"HalfAYear", [](Request &q) { q.text(Field::Term) = "2.5"; }, Field::Term, "贷款年限须为 1 到 30 之间的整数"},
    {"EmptyTerm", [](Request &q) { q.text(Field::Term) = ""; }, Field::Term, "请输入贷款年限"},
    {"ThreeHundredSixtyOneMonths", [](Request &q) { q = inMonths(q, "361"); }, Field::Term,
     "贷款期限不能超过 360 个月（30 年）"},
    {"ShareWithThreeDecimals", [](Request &q) { q = shareLoan(LoanType::Commercial); q.text(Field::Share) = "85.125"; },
     Field::Share, "贷款成数须为 1 到 99 之间的百分数，最多两位小数（如 85 即八成半）"},
    {"ShareOfAHundred", [](Request &q) { q = shareLoan(LoanType::Commercial); q.text(Field::Share) = "100"; },
     Field::Share, "贷款成数须为 1 到 99 之间的百分数，最多两位小数（如 85 即八成半）"},
    {"ShareJustOverNinetyNine", [](Request &q) { q = shareLoan(LoanType::Commercial); q.text(Field::Share) = "99.01"; },
     Field::Share, "贷款成数须为 1 到 99 之间的百分数，最多两位小数（如 85 即八成半）"},
    {"ShareJustUnderOne", [](Request &q) { q = shareLoan(LoanType::Commercial); q.text(Field::Share) = "0.99"; },
     Field::Share, "贷款成数须为 1 到 99 之间的百分数，最多两位小数（如 85 即八成半）"},
    {"NoHousePrice", [](Request &q) { q = shareLoan(LoanType::Fund); q.text(Field::HousePrice) = ""; },
     Field::HousePrice, "请输入房屋总价"},
    {"FundPartNotBelowTheLoan",
     [](Request &q) { q = shareLoan(LoanType::Combined); q.text(Field::FundAmount) = "700000"; }, Field::FundAmount,
     "公积金贷款总额须小于房屋总价乘以贷款成数（700000.00 元）"},
    {"CombinedWithoutCommercialPart",
     [](Request &q) { q = combinedLoan("", "400000", "20"); }, Field::CommercialAmount, "请输入商业贷款总额"},
    {"PrepaymentAfterTheLastMonth",
     [](Request &q) { q = withPrepayment(q, "360", "1000", PrepayMode::ShortenTerm); }, Field::PrepayAfter,
     "已还期数须为 1 到 359 之间的整数"},
    {"PrepaymentOfNothing", [](Request &q) { q = withPrepayment(q, "12", "0", PrepayMode::ShortenTerm); },
     Field::PrepayAmount, "提前还款额须大于 0"},
    {"PrepaymentOfAOneMonthLoan",
     [](Request &q) { q = withPrepayment(inMonths(q, "1"), "1", "1000", PrepayMode::ShortenTerm); },
     Field::PrepayAfter, "一期还清的贷款无法提前还款"},
    {"FirstProblemInFieldOrder",
     [](Request &q) { q.text(Field::Amount) = ""; q.text(Field::CommercialRate) = ""; q.text(Field::Term) = "99"; },
     Field::Amount, "请输入贷款总额"},
};

class Refusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, NameTheFieldAndSayWhy)
{
    Request q = commercialLoan("1000000", "4.9", "30");
    GetParam().edit(q);
    const auto out = calculate(q);
    const auto *p = std::get_if<Problem>(&out);
    ASSERT_NE(p, nullptr) << "computed";
    EXPECT_EQ(p->field, GetParam().field);
    EXPECT_EQ(p->message, QString::fromUtf8(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(MortgageCalc, Refusals, testing::ValuesIn(kRefusals),
                         [](const auto &test) { return std::string(test.param.name); });

// Price × share % to the fen, halves up: 1234567.89 × 70 % = 864197.523;
// 0.05 × 10 % = 0.005.
TEST(MortgageCalc, TheAmountFromTheHousePrice)
{
    Request q = shareLoan(LoanType::Commercial);
    EXPECT_EQ(derivedAmount(q), 70000000);
    q.text(Field::HousePrice) = QStringLiteral("1234567.89");
    EXPECT_EQ(derivedAmount(q), 86419752);
    EXPECT_EQ(yuan(resultOf(q).instalment.totalPayment - resultOf(q).instalment.totalInterest), "864197.52");
    q.text(Field::HousePrice) = QStringLiteral("0.05");
    q.text(Field::Share) = QStringLiteral("10");
    EXPECT_EQ(derivedAmount(q), 1);
    q.text(Field::Share) = QStringLiteral("100");
    EXPECT_EQ(derivedAmount(q), std::nullopt);

    q = shareLoan(LoanType::Combined);
    q.text(Field::FundAmount) = QStringLiteral("500000");
    EXPECT_EQ(derivedAmount(q), 20000000) << "the commercial part: 700000 − 500000";
    q.mode = AmountMode::Total;
    EXPECT_EQ(derivedAmount(q), std::nullopt);
}

TEST(MortgageCalc, FieldsShownAndWorkedOutByLoanTypeAndMode)
{
    using enum LoanType;
    using enum AmountMode;
    EXPECT_TRUE(isShown(Commercial, Total, Field::Amount));
    EXPECT_FALSE(isShown(Commercial, Total, Field::HousePrice));
    EXPECT_FALSE(isShown(Commercial, Total, Field::FundRate));
    EXPECT_FALSE(isShown(Fund, Total, Field::CommercialRate));
    EXPECT_TRUE(isShown(Combined, HouseShare, Field::CommercialAmount));
    EXPECT_FALSE(isShown(Combined, HouseShare, Field::Amount));
    EXPECT_TRUE(isDerived(Fund, HouseShare, Field::Amount));
    EXPECT_FALSE(isDerived(Fund, Total, Field::Amount));
    EXPECT_TRUE(isDerived(Combined, HouseShare, Field::CommercialAmount));
    EXPECT_FALSE(isDerived(Combined, HouseShare, Field::FundAmount));
}

TEST(MortgageCalc, YuanAndTheScheduleAsText)
{
    EXPECT_EQ(yuan(0), "0.00");
    EXPECT_EQ(yuan(5), "0.05");
    EXPECT_EQ(yuan(-5), "-0.05");
    EXPECT_EQ(yuan(123456789), "1234567.89");
    const QList<Row> rows{{1, 530727, 122394, 408333, 99877606}, {2, 530727, 122894, 407833, 99754712}};
    EXPECT_EQ(scheduleText(rows, u",", u"\r\n"), "期数,月供,本金,利息,剩余本金\r\n"
                                                 "1,5307.27,1223.94,4083.33,998776.06\r\n"
                                                 "2,5307.27,1228.94,4078.33,997547.12\r\n");
    EXPECT_EQ(scheduleText({}, u"\t", u"\n"), "期数\t月供\t本金\t利息\t剩余本金\n");
}

struct LprCase {
    friend void PrintTo(const LprCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    const char *amount, *lpr, *points, *years;
    const char *effective, *instalment, *principalFirst, *instalmentInterest;
};

// 执行利率 = LPR + 基点 ÷ 100, and the loan priced at it, r = 执行利率 ÷ 1200:
//   3.5 − 30 ÷ 100 = 3.2: 1,000,000 over 360 months, M = P·r·(1+r)^360 ÷
//   ((1+r)^360 − 1) = 4324.668…; 等额本金 first 1000000 ÷ 360 + 1000000 × r
//   = 2777.78 + 2666.67 (2666.666… rounded) = 5444.45; 等额本息 interest
//   360 × 4324.668… − 1000000 = 556880.71.
//   3.95 + 15 ÷ 100 = 4.1: 1,500,000 over 240 months, M = 9168.939…;
//   等额本金 first 6250.00 + 1500000 × 0.041 ÷ 12 = 6250.00 + 5125.00 = 11375.00.
const LprCase kLprCases[] = {
    {"LessThirtyPoints", "1000000", "3.5", "-30", "30", "3.2", "4324.67", "5444.45", "556880.71"},
    {"TypographicMinus", "1000000", "3.5", "−30", "30", "3.2", "4324.67", "5444.45", "556880.71"},
    {"PlusFifteenPoints", "1500000", "3.95", "15", "20", "4.1", "9168.94", "11375.00", "700545.38"},
};

class LprSpreads : public testing::TestWithParam<LprCase> {};

// The commercial rate is the LPR plus the points, shown as 执行利率; the
// fixed rate's field (holding what cannot be read) is not read.
TEST_P(LprSpreads, PriceTheLoanAtTheEffectiveRate)
{
    const LprCase &c = GetParam();
    const Request q = lprLoan(c.amount, c.lpr, c.points, c.years);
    EXPECT_EQ(derivedText(q, Field::EffectiveRate), c.effective);
    const Result r = resultOf(q);
    EXPECT_EQ(yuan(r.instalment.firstPayment), c.instalment);
    EXPECT_EQ(yuan(r.principal.firstPayment), c.principalFirst);
    EXPECT_EQ(yuan(r.instalment.totalInterest), c.instalmentInterest);
}

INSTANTIATE_TEST_SUITE_P(MortgageCalc, LprSpreads, testing::ValuesIn(kLprCases),
                         [](const auto &test) { return std::string(test.param.name); });

struct RateRefusalCase {
    friend void PrintTo(const RateRefusalCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    Request request;
    Field field;
    const char *message;
};

// 3.5 − 400 ÷ 100 = −0.5 %; 99.9 + 500 ÷ 100 = 104.9 %.
const RateRefusalCase kRateRefusals[] = {
    {"PointsBeyondFiveHundred", lprLoan("1000000", "3.5", "501", "30"), Field::BasisPoints,
     "基点须为 -500 到 500 之间的整数（1 个基点为 0.01%）"},
    {"PointsBelowMinusFiveHundred", lprLoan("1000000", "3.5", "-501", "30"), Field::BasisPoints,
     "基点须为 -500 到 500 之间的整数（1 个基点为 0.01%）"},
    {"HalfAPoint", lprLoan("1000000", "3.5", "10.5", "30"), Field::BasisPoints,
     "基点须为 -500 到 500 之间的整数（1 个基点为 0.01%）"},
    {"NoLpr", lprLoan("1000000", "", "0", "30"), Field::Lpr, "请输入LPR"},
    {"LprWithFiveDecimals", lprLoan("1000000", "3.50001", "0", "30"), Field::Lpr, "LPR最多四位小数"},
    {"EffectiveRateBelowZero", lprLoan("1000000", "3.5", "-400", "30"), Field::BasisPoints,
     "执行利率（LPR 加基点）不能为负数"},
    {"EffectiveRateAboveAHundred", lprLoan("1000000", "99.9", "500", "30"), Field::BasisPoints,
     "执行利率（LPR 加基点）不能超过 100%"},
    {"FundTermOfACombinedLoan", withTerms(combinedLoan("600000", "400000", ""), "30", "31"), Field::FundTerm,
     "公积金贷款年限不能超过 30 年"},
    {"CommercialTermInMonths", withTerms(inMonths(combinedLoan("600000", "400000", ""), ""), "0", "120"),
     Field::CommercialTerm, "按月计的商业贷款期限须为 1 到 360 之间的整数"},
    {"NoCommercialTerm", withTerms(combinedLoan("600000", "400000", ""), "", "20"), Field::CommercialTerm,
     "请输入商业贷款年限"},
};

class RateAndTermRefusals : public testing::TestWithParam<RateRefusalCase> {};

TEST_P(RateAndTermRefusals, NameTheFieldAndSayWhy)
{
    const auto out = calculate(GetParam().request);
    const auto *p = std::get_if<Problem>(&out);
    ASSERT_NE(p, nullptr) << "computed";
    EXPECT_EQ(p->field, GetParam().field);
    EXPECT_EQ(p->message, QString::fromUtf8(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(MortgageCalc, RateAndTermRefusals, testing::ValuesIn(kRateRefusals),
                         [](const auto &test) { return std::string(test.param.name); });

// A provident fund loan has no commercial part: how its rate would be given is not read.
TEST(MortgageCalc, AFundLoanReadsNoLpr)
{
    Request q = lprLoan("1000000", "", "", "30");
    q.type = LoanType::Fund;
    EXPECT_EQ(resultOf(q).instalment.firstPayment, resultOf(fundLoan("1000000", "30")).instalment.firstPayment);
}

struct ShareCase {
    friend void PrintTo(const ShareCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    LoanType type;
    const char *price, *share, *fund;
    const char *loan, *down;
};

// Loan = price × share %, to the fen, halves up; 首付金额 = price − loan:
//   1000000 × 85 % = 850000.00, down 150000.00;
//   1234567.89 × 33.33 % = 411481.4777… → 411481.48, down 823086.41;
//   999999.99 × 99 % = 989999.9901 → 989999.99, down 10000.00;
//   100000 × 1 % = 1000.00, down 99000.00;
//   combined: 2000000 × 85 % = 1700000, less the fund part 600000 leaves a
//   commercial part of 1100000.00; down 300000.00.
const ShareCase kShareCases[] = {
    {"EightyFivePerCent", LoanType::Commercial, "1000000", "85", "", "850000.00", "150000.00"},
    {"TwoDecimals", LoanType::Fund, "1234567.89", "33.33", "", "411481.48", "823086.41"},
    {"NinetyNine", LoanType::Commercial, "999999.99", "99", "", "989999.99", "10000.00"},
    {"One", LoanType::Commercial, "100000", "1%", "", "1000.00", "99000.00"},
    {"Combined", LoanType::Combined, "2000000", "85", "600000", "1100000.00", "300000.00"},
};

class Shares : public testing::TestWithParam<ShareCase> {};

TEST_P(Shares, GiveTheLoanAndTheDownPayment)
{
    const ShareCase &c = GetParam();
    Request q = shareLoan(c.type);
    q.text(Field::HousePrice) = QString::fromUtf8(c.price);
    q.text(Field::Share) = QString::fromUtf8(c.share);
    q.text(Field::FundAmount) = QString::fromUtf8(c.fund);
    const Field loan = c.type == LoanType::Combined ? Field::CommercialAmount : Field::Amount;
    EXPECT_EQ(derivedText(q, loan), c.loan);
    EXPECT_EQ(derivedText(q, Field::DownPayment), c.down);
    const MethodResult m = resultOf(q).instalment;
    const Fen fund = c.type == LoanType::Combined ? 60000000 : 0;
    EXPECT_EQ(yuan(m.totalPayment - m.totalInterest - fund), c.loan) << "the loan computed is the one shown";
}

INSTANTIATE_TEST_SUITE_P(MortgageCalc, Shares, testing::ValuesIn(kShareCases),
                         [](const auto &test) { return std::string(test.param.name); });

// 1,100,000 over 30 years at 3.2 % and 600,000 over 20 years at 2.6 %:
//   等额本息 4757.135… + 3208.728… = 4757.14 + 3208.73 = 7965.87 a month
//   for 240 months (the last settling the fund part: 7965.46), then 4757.14;
//   等额本金 first (1100000 ÷ 360 + 1100000 × 0.032 ÷ 12) + (600000 ÷ 240 +
//   600000 × 0.026 ÷ 12) = 5988.89 + 3800.00 = 9788.89, and after the fund
//   part ends the commercial part alone, 4033.34 in month 241.
TEST(MortgageCalc, ACombinedLoansPartsKeepTheirOwnTerms)
{
    Request q = withTerms(combinedLoan("1100000", "600000", ""), "30", "20");
    q.rates = RateMode::LprSpread;
    q.text(Field::Lpr) = QStringLiteral("3.5");
    q.text(Field::BasisPoints) = QStringLiteral("-30");
    q.text(Field::FundRate) = QStringLiteral("2.6");
    const Result r = resultOf(q);
    const struct {
        Method method;
        const char *first, *month240, *month241, *interest;
    } expected[] = {
        {Method::EqualInstalment, "7965.87", "7965.46", "4757.14", "782663.58"},
        {Method::EqualPrincipal, "9788.89", "6546.90", "4033.34", "686116.67"},
    };
    const MethodResult commercial = resultOf(lprLoan("1100000", "3.5", "-30", "30")).instalment;
    for (const auto &e : expected) {
        SCOPED_TRACE(e.first);
        const MethodResult &m = r.of(e.method);
        ASSERT_EQ(m.rows.size(), 360);
        EXPECT_EQ(yuan(m.firstPayment), e.first);
        EXPECT_EQ(yuan(m.rows[239].payment), e.month240);
        EXPECT_EQ(yuan(m.rows[240].payment), e.month241) << "the payment drops after the shorter part ends";
        EXPECT_EQ(yuan(m.totalInterest), e.interest);
        ASSERT_EQ(m.parts.size(), 2);
        EXPECT_EQ(m.parts[0].size(), 360);
        EXPECT_EQ(m.parts[1].size(), 240);
    }
    for (qsizetype i = 240; i < 360; ++i)
        ASSERT_EQ(r.instalment.rows[i].payment, commercial.rows[i].payment) << "month " << i + 1;
}

struct PlanCase {
    friend void PrintTo(const PlanCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    Request request;
    int instalmentMonths;
    const char *instalmentNext, *instalmentSaved;
    int principalMonths;
    const char *principalNext, *principalSaved;
    const char *prepaid;
};

// 1,000,000 at 4.9 % over 30 years (5307.27 a month; 等额本金 2777.78 of
// principal a month), r = 0.049 ÷ 12, with the rows applied in order of time:
//   100000 with the 24th payment, 缩短年限: the payment (the principal) stays;
//   200000 with the 60th, 减少月供: what is left is spread over the months
//   left, 等额本息 3973.72 a month (等额本金 4197.98 in month 61);
//   50000 with the 120th, 缩短年限: that lower payment (principal) is kept,
//   the loan ending with month 272 (等额本金 300); the 121st pays 3973.72
//   (等额本金 3498.86). 350000 prepaid in all; saved is the interest of the
//   schedule without prepayments less that of this one.
// Two rows in month 60 of 120000 and 80000 are one of 200000: the figures of
// that single prepayment (257 months, 347479.38 saved; 等额本金 288, 216008.70).
// The combined loan of 600,000 at 4.9 % and 400,000 at 3.25 % over 25 years:
// 700000 with the 36th payment pays the commercial part off (等额本息 it owes
// 560427.10) and the rest goes to the provident fund part, which the 50000
// with the 60th payment (减少月供) lowers to 1445.03 a month (等额本金 1140.42
// in month 61).
const PlanCase kPlanCases[] = {
    {"ThreeRowsInBothModes",
     withPlan(commercialLoan("1000000", "4.9", "30"),
              {prepaidAfter("24", "100000"), prepaidAfter("60", "200000", PrepayMode::LowerPayment),
               prepaidAfter("120", "50000")}),
     272, "3973.72", "401972.88", 300, "3498.86", "277487.17", "350000.00"},
    {"ListedOutOfOrder",
     withPlan(commercialLoan("1000000", "4.9", "30"),
              {prepaidAfter("120", "50000"), prepaidAfter("24", "100000"),
               prepaidAfter("60", "200000", PrepayMode::LowerPayment)}),
     272, "3973.72", "401972.88", 300, "3498.86", "277487.17", "350000.00"},
    {"TwoInOneMonthAddUp",
     withPlan(commercialLoan("1000000", "4.9", "30"), {prepaidAfter("60", "120000"), prepaidAfter("60", "80000")}),
     257, "5307.27", "347479.38", 288, "5363.89", "216008.70", "200000.00"},
    {"CombinedDearerPartFirst",
     withPlan(combinedLoan("600000", "400000", "25"),
              {prepaidAfter("36", "700000"), prepaidAfter("60", "50000", PrepayMode::LowerPayment)}),
     177, "1445.03", "465540.69", 172, "1140.42", "386287.26", "750000.00"},
};

class Plans : public testing::TestWithParam<PlanCase> {};

TEST_P(Plans, ApplyTheirRowsInOrderOfTime)
{
    const PlanCase &c = GetParam();
    const Result r = resultOf(c.request);
    EXPECT_EQ(r.instalment.months, c.instalmentMonths);
    EXPECT_EQ(yuan(r.instalment.nextPayment), c.instalmentNext);
    EXPECT_EQ(yuan(r.instalment.saved), c.instalmentSaved);
    EXPECT_EQ(r.principal.months, c.principalMonths);
    EXPECT_EQ(yuan(r.principal.nextPayment), c.principalNext);
    EXPECT_EQ(yuan(r.principal.saved), c.principalSaved);
    EXPECT_EQ(yuan(r.instalment.prepaid), c.prepaid);
    EXPECT_EQ(yuan(r.principal.prepaid), c.prepaid);
    EXPECT_FALSE(r.note.has_value());
}

INSTANTIATE_TEST_SUITE_P(MortgageCalc, Plans, testing::ValuesIn(kPlanCases),
                         [](const auto &test) { return std::string(test.param.name); });

// After a 缩短年限 row the payment stays the one before it, after a 减少月供
// row the months stay: 100000 with the 24th payment keeps 5307.27, which
// repays the rest by month 296; 200000 with the 60th spreads what is then
// left over the 236 months to month 296, 3973.72 a month.
TEST(MortgageCalc, EachRowStartsFromWhatTheRowsBeforeLeft)
{
    const MethodResult m = resultOf(withPlan(commercialLoan("1000000", "4.9", "30"),
                                             {prepaidAfter("24", "100000"),
                                              prepaidAfter("60", "200000", PrepayMode::LowerPayment)}))
                               .instalment;
    ASSERT_GT(m.rows.size(), 61);
    EXPECT_EQ(yuan(m.rows[24].payment), "5307.27");
    EXPECT_EQ(yuan(m.rows[59].payment), "205307.27");
    EXPECT_EQ(yuan(m.rows[60].payment), "3973.72");
    EXPECT_EQ(m.months, 296) << "the months the first row left";
}

struct PlanCheckCase {
    friend void PrintTo(const PlanCheckCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    Request request;
    int row;
    Field field;
    const char *message;
};

QList<PlanRow> rowsOfAThousand(int count)
{
    QList<PlanRow> rows;
    for (int k = 1; k <= count; ++k)
        rows << prepaidAfter(QByteArray::number(k).constData(), "1000");
    return rows;
}

Request oneMillion()
{
    return commercialLoan("1000000", "4.9", "30");
}

// 1,000,000 at 4.9 % over 30 years: a prepayment comes with payment 1 … 359.
// 200000 with the 60th payment, 缩短年限, ends 等额本息 with month 257 and
// 等额本金 with month 288. With the 12th payment 等额本息 owes 984978.38 and
// 等额本金 966666.64: 966666.65 pays 等额本金 off then, while 等额本息 goes on
// with 18311.73 over the months left (减少月供). With dates from
// 2025-07-15 the payments run from July 2025 to June 2055, the 359th in May
// 2055 and the 257th on 2025-07-15 + 256 months = 2046-11-15.
const PlanCheckCase kPlanChecks[] = {
    {"MonthAfterTheLoan", withPlan(oneMillion(), {prepaidAfter("12", "1000"), prepaidAfter("360", "1000")}), 1,
     Field::PrepayAfter, "已还期数须为 1 到 359 之间的整数"},
    {"MonthZero", withPlan(oneMillion(), {prepaidAfter("0", "1000")}), 0, Field::PrepayAfter,
     "已还期数须为 1 到 359 之间的整数"},
    {"NoMonth", withPlan(oneMillion(), {prepaidAfter("12", "1000"), prepaidAfter("", "1000")}), 1, Field::PrepayAfter,
     "请输入已还期数"},
    {"AmountOfZero",
     withPlan(oneMillion(), {prepaidAfter("12", "1000"), prepaidAfter("24", "1000"), prepaidAfter("36", "0")}), 2,
     Field::PrepayAmount, "提前还款额须大于 0"},
    {"FirstProblemInTheListsOrder", withPlan(oneMillion(), {prepaidAfter("36", "0"), prepaidAfter("abc", "1000")}), 0,
     Field::PrepayAmount, "提前还款额须大于 0"},
    {"AfterTheShortenedLoanEnds",
     withPlan(oneMillion(), {prepaidAfter("60", "200000"), prepaidAfter("270", "1000")}), 1, Field::PrepayAfter,
     "按等额本息计，贷款已于第 257 期还清，这笔提前还款在其后"},
    {"AfterAPrepaymentPaidItOff",
     withPlan(oneMillion(), {prepaidAfter("24", "1000"), prepaidAfter("12", "5000000")}), 0, Field::PrepayAfter,
     "按等额本息计，贷款已于第 12 期还清，这笔提前还款在其后"},
    {"AfterOneMethodsLoanIsPaidOff",
     withPlan(oneMillion(), {prepaidAfter("12", "966666.65", PrepayMode::LowerPayment), prepaidAfter("24", "1000")}),
     1, Field::PrepayAfter,
     "按等额本金计，贷款已于第 12 期还清，这笔提前还款在其后"},
    {"OneMonthTwoModes",
     withPlan(oneMillion(), {prepaidAfter("60", "1000"), prepaidAfter("30", "1000"),
                             prepaidAfter("60", "2000", PrepayMode::LowerPayment)}),
     2, Field::PrepayAfter, "与第 1 笔提前还款在同一期，还款方式须相同"},
    {"NoRows", withPlan(oneMillion(), {}), -1, Field::PrepayAfter, "请添加提前还款，或取消勾选提前还款"},
    {"TwentyOneRows", withPlan(oneMillion(), rowsOfAThousand(21)), -1, Field::PrepayAfter, "提前还款最多 20 笔"},
    {"DateBeforeTheFirstPayment",
     dated(withPlan(oneMillion(), {prepaidOn(QDate(2025, 6, 30), "1000")}), QDate(2025, 7, 15)), 0,
     Field::PrepayAfter, "提前还款日期须在 2025年7月 到 2055年5月 之间"},
    {"DateOfTheLastPayment",
     dated(withPlan(oneMillion(), {prepaidOn(QDate(2055, 6, 1), "1000")}), QDate(2025, 7, 15)), 0,
     Field::PrepayAfter, "提前还款日期须在 2025年7月 到 2055年5月 之间"},
    {"DateAfterTheShortenedLoanEnds",
     dated(withPlan(oneMillion(), {prepaidOn(QDate(2030, 6, 15), "200000"), prepaidOn(QDate(2047, 1, 15), "1000")}),
           QDate(2025, 7, 15)),
     1, Field::PrepayAfter, "按等额本息计，贷款已于 2046-11-15 还清，这笔提前还款在其后"},
};

class PlanChecks : public testing::TestWithParam<PlanCheckCase> {};

// Each row is checked; a problem names the row (in the list's order) and the field of it.
TEST_P(PlanChecks, NameTheRowAndSayWhy)
{
    const PlanCheckCase &c = GetParam();
    const auto out = calculate(c.request);
    const auto *p = std::get_if<Problem>(&out);
    ASSERT_NE(p, nullptr) << "computed";
    EXPECT_EQ(p->row, c.row);
    EXPECT_EQ(p->field, c.field);
    EXPECT_EQ(p->message, QString::fromUtf8(c.message));
}

INSTANTIATE_TEST_SUITE_P(MortgageCalc, PlanChecks, testing::ValuesIn(kPlanChecks),
                         [](const auto &test) { return std::string(test.param.name); });

// The note that a prepayment asked for more than was owed names the row
// that paid the loan off: the last in time, wherever it stands in the list.
TEST(MortgageCalc, TheNoteNamesTheRowThatPaidTheLoanOff)
{
    const Result r = resultOf(withPlan(oneMillion(), {prepaidAfter("24", "5000000"), prepaidAfter("12", "1000")}));
    ASSERT_TRUE(r.note.has_value());
    EXPECT_EQ(r.note->row, 0);
    EXPECT_EQ(r.note->field, Field::PrepayAmount);
    EXPECT_EQ(r.instalment.months, 24);
}

struct DateCase {
    friend void PrintTo(const DateCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    QDate first;
    int month;
    QDate date;
};

// A month lacking the first payment's day pays on its last day, and the
// months after it go back to that day.
const DateCase kDateCases[] = {
    {"FirstPayment", QDate(2025, 7, 15), 1, QDate(2025, 7, 15)},
    {"January31stToALeapFebruary", QDate(2024, 1, 31), 2, QDate(2024, 2, 29)},
    {"January31stToFebruary", QDate(2025, 1, 31), 2, QDate(2025, 2, 28)},
    {"BackTo31stInMarch", QDate(2024, 1, 31), 3, QDate(2024, 3, 31)},
    {"August31stToSeptember30th", QDate(2025, 8, 31), 2, QDate(2025, 9, 30)},
    {"OverTheNewYearIntoALeapFebruary", QDate(2023, 12, 31), 3, QDate(2024, 2, 29)},
    {"LeapDayAYearOn", QDate(2024, 2, 29), 13, QDate(2025, 2, 28)},
    {"LeapDayFourYearsOn", QDate(2024, 2, 29), 49, QDate(2028, 2, 29)},
    {"ThirtiethYear", QDate(2025, 7, 15), 360, QDate(2055, 6, 15)},
};

class PaymentDates : public testing::TestWithParam<DateCase> {};

TEST_P(PaymentDates, KeepTheDayOrTakeTheMonthsLast)
{
    const DateCase &c = GetParam();
    EXPECT_EQ(paymentDate(c.first, c.month), c.date);
    EXPECT_EQ(paymentMonth(c.first, c.date), c.month);
}

INSTANTIATE_TEST_SUITE_P(MortgageCalc, PaymentDates, testing::ValuesIn(kDateCases),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(MortgageCalc, TheFirstPaymentIsTheSameDayNextMonth)
{
    EXPECT_EQ(defaultFirstPayment(QDate(2025, 5, 20)), QDate(2025, 6, 20));
    EXPECT_EQ(defaultFirstPayment(QDate(2025, 12, 15)), QDate(2026, 1, 15));
    EXPECT_EQ(defaultFirstPayment(QDate(2024, 1, 31)), QDate(2024, 2, 29)) << "a leap year";
    EXPECT_EQ(defaultFirstPayment(QDate(2025, 1, 31)), QDate(2025, 2, 28));
}

// 120000 without interest over 12 months from 2024-01-31: 10000.00 a
// month, the last on 2024-12-31. 30000 more with the third payment
// (2024-03-31), 缩短年限: 120000 − 3 × 10000 − 30000 = 60000 left, six more
// months at 10000, the last on 2024-09-30.
TEST(MortgageCalc, TheScheduleHasTheDatesOfItsPayments)
{
    const Request q = dated(withPlan(inMonths(commercialLoan("120000", "0", ""), "12"),
                                     {prepaidOn(QDate(2024, 3, 1), "30000")}),
                            QDate(2024, 1, 31));
    const MethodResult m = resultOf(q).instalment;
    EXPECT_EQ(m.lastDate, QDate(2024, 12, 31));
    EXPECT_EQ(m.newLastDate, QDate(2024, 9, 30));
    ASSERT_EQ(m.rows.size(), 9);
    const QDate dates[] = {{2024, 1, 31}, {2024, 2, 29}, {2024, 3, 31}, {2024, 4, 30}, {2024, 5, 31},
                           {2024, 6, 30}, {2024, 7, 31}, {2024, 8, 31}, {2024, 9, 30}};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(m.rows[i].date, dates[i]) << "month " << i + 1;
    const MethodResult plain = resultOf(inMonths(commercialLoan("120000", "0", ""), "12")).instalment;
    EXPECT_FALSE(plain.lastDate.isValid()) << "no dates without a first payment";
    EXPECT_FALSE(plain.rows.front().date.isValid());
}

// With payment dates from 2024-01-31 a row on any day of March 2026 comes
// with payment (2026 − 2024) × 12 + 3 − 1 + 1 = 27, as a row after 27
// payments would without dates.
TEST(MortgageCalc, ARowsDateIsThePaymentOfItsMonth)
{
    const MethodResult byDate =
        resultOf(dated(withPlan(oneMillion(), {prepaidOn(QDate(2026, 3, 5), "100000")}), QDate(2024, 1, 31))).instalment;
    const MethodResult byCount = resultOf(withPlan(oneMillion(), {prepaidAfter("27", "100000")})).instalment;
    ASSERT_EQ(byDate.rows.size(), byCount.rows.size());
    EXPECT_EQ(byDate.rows[26].prepaid, 10000000);
    EXPECT_EQ(byDate.rows[26].date, QDate(2026, 3, 31));
    EXPECT_EQ(byDate.saved, byCount.saved);
}

struct YearCase {
    friend void PrintTo(const YearCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    Request request;
    int years; // of 等额本息
    const char *firstYear, *lastYear;
};

// 30 years from 2024-11-30 touch 31 calendar years, 2024 to 2054; with the
// twenty prepayments from 2024-02-29 等额本息 ends with month 329, in 2051.

const YearCase kYearCases[] = {
    {"Undated", oneMillion(), 30, "第1年", "第30年"},
    {"FromTheEndOfNovember", dated(oneMillion(), QDate(2024, 11, 30)), 31, "2024年", "2054年"},
    {"FromJanuary", dated(oneMillion(), QDate(2025, 1, 10)), 30, "2025年", "2054年"},
    {"WithPrepayments", dated(withPlan(oneMillion(), twentyPrepayments(QDate(2024, 2, 29))), QDate(2024, 2, 29)), 28,
     "2024年", "2051年"},
    {"SeparateTerms", withTerms(combinedLoan("1100000", "600000", ""), "30", "20"), 30, "第1年", "第30年"},
    {"FewMonths", inMonths(commercialLoan("10000", "12", ""), "5"), 1, "第1年", "第1年"},
};

class YearlySummaries : public testing::TestWithParam<YearCase> {};

// A row a year of payments; the rows add up exactly to the schedule: the
// payments, the principal (all that was lent) and the interest; each year's
// balance is that of its last month.
TEST_P(YearlySummaries, AddUpExactlyToTheTotals)
{
    const YearCase &c = GetParam();
    const Result r = resultOf(c.request);
    for (Method method : {Method::EqualInstalment, Method::EqualPrincipal}) {
        SCOPED_TRACE(method == Method::EqualInstalment ? "等额本息" : "等额本金");
        const MethodResult &m = r.of(method);
        const QList<YearRow> years = yearly(m.rows);
        ASSERT_FALSE(years.isEmpty());
        EXPECT_EQ(years.front().year, QString::fromUtf8(c.firstYear));
        if (method == Method::EqualInstalment) { // 等额本金's prepayments may end it in another year
            EXPECT_EQ(years.back().year, QString::fromUtf8(c.lastYear));
            EXPECT_EQ(years.size(), c.years);
        }
        Fen payment = 0, principal = 0, interest = 0;
        for (const YearRow &y : years) {
            payment += y.payment;
            principal += y.principal;
            interest += y.interest;
        }
        EXPECT_EQ(payment, sumOf(m.rows, &Row::payment));
        EXPECT_EQ(principal, m.totalPayment - m.totalInterest) << "all that was lent";
        EXPECT_EQ(interest, m.totalInterest - m.saved);
        EXPECT_EQ(years.back().balance, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(MortgageCalc, YearlySummaries, testing::ValuesIn(kYearCases),
                         [](const auto &test) { return std::string(test.param.name); });

// 1,000,000 at 4.9 % over 30 years from 2024-11-30: 2024 holds two payments,
// 2 × 5307.27 = 10614.54, of principal 1223.94 + 1228.93 and interest
// 4083.33 + 4078.34, leaving 997547.13; 2054 the ten from 2054-01-30 to
// 2054-10-30, 9 × 5307.27 + the last, 5306.26 = 53071.69. Without dates the
// first year is twelve payments, 63687.24, leaving 984978.38.
TEST(MortgageCalc, TheYearlySummarysFigures)
{
    const QList<YearRow> dated = yearly(resultOf(::dated(oneMillion(), QDate(2024, 11, 30))).instalment.rows);
    ASSERT_EQ(dated.size(), 31);
    EXPECT_EQ(yuan(dated.front().payment), "10614.54");
    EXPECT_EQ(yuan(dated.front().principal), "2452.87");
    EXPECT_EQ(yuan(dated.front().interest), "8161.67");
    EXPECT_EQ(yuan(dated.front().balance), "997547.13");
    EXPECT_EQ(yuan(dated.back().payment), "53071.69");
    const QList<YearRow> undated = yearly(resultOf(oneMillion()).instalment.rows);
    EXPECT_EQ(yuan(undated.front().payment), "63687.24");
    EXPECT_EQ(yuan(undated.front().balance), "984978.38");

    EXPECT_EQ(tableText(yearlyTable(dated.mid(0, 1)), u",", u"\r\n"),
              "年份,还款额,本金,利息,年末剩余本金\r\n2024年,10614.54,2452.87,8161.67,997547.13\r\n");
}

TEST(MortgageCalc, TheScheduleAsTextHasItsDatesWhenItHasThem)
{
    const QList<Row> rows{{1, 530727, 122394, 408333, 99877606, 0, QDate(2024, 1, 31)},
                          {2, 530727, 122893, 407834, 99754713, 0, QDate(2024, 2, 29)}};
    EXPECT_EQ(scheduleText(rows, u",", u"\r\n"), "期数,还款日期,月供,本金,利息,剩余本金\r\n"
                                                 "1,2024-01-31,5307.27,1223.94,4083.33,998776.06\r\n"
                                                 "2,2024-02-29,5307.27,1228.93,4078.34,997547.13\r\n");
}

} // namespace
