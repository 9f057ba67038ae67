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

} // namespace
