#pragma once
// How one loan is repaid month by month, under either method, with or
// without prepayments.
//
// Amounts are whole fen. Each month's interest comes from the exact
// repayment (rational arithmetic, no floating point): the interest shown for
// month k is the exact interest of months 1..k rounded to the fen, less that
// of months 1..k-1, so the interest column adds up to the exact total rounded
// to the fen, halves up. The payment (等额本息) or the principal (等额本金)
// stays the rounded nominal amount every month; the last month settles what
// is left, so the last balance is exactly zero. A prepayment starts the
// repayment afresh from what is left (a new stretch), counted the same way.
#include "kit/ExactNumber.h"

#include <QDate>
#include <QList>
#include <cstdint>

namespace 房贷计算 {

// Money in fen (0.01 元); a long on the platforms built for, as GMP takes it.
using Fen = std::int64_t;

enum class Method {
    EqualInstalment, // 等额本息: the same payment every month
    EqualPrincipal,  // 等额本金: the same principal every month, interest falling
};

enum class PrepayMode {
    ShortenTerm,  // 缩短年限: the payment (or the monthly principal) stays, fewer months
    LowerPayment, // 减少月供: the months stay, a smaller payment
};

struct Loan {
    Fen amount = 0;
    panekit::Number rate; // annual, in per cent, at least 0
    int months = 0;       // at least 1
};

// An extra repayment of principal made with the payment of month afterMonth
// (1 ≤ afterMonth < the month the loan ends); more than the balance pays it off.
struct Prepayment {
    int afterMonth = 0;
    Fen amount = 0;
    PrepayMode mode = PrepayMode::ShortenTerm;
};

struct Row {
    int month = 0;
    Fen payment = 0;   // principal + interest
    Fen principal = 0; // including what was prepaid
    Fen interest = 0;
    Fen balance = 0;   // left to repay after this month
    Fen prepaid = 0;   // part of the principal paid ahead this month
    QDate date = {};   // the payment's date; null when the loan has no dates
};

// The monthly rate, annual per cent ÷ 1200, as R ÷ L in lowest terms. With
// a = L + R and b = L, one month's growth 1 + r is a ÷ b.
struct MonthlyRate {
    explicit MonthlyRate(const panekit::Number &annualPercent);
    bool isZero() const { return R == 0; }
    mpz_class a() const { return L + R; }
    const mpz_class &b() const { return L; }

    mpz_class R, L;
};

// A stretch of repayment: amount repaid over months, starting afresh, with
// num ÷ den paid a month exactly (the payment of 等额本息, the principal of
// 等额本金); its last month repays what is left.
struct Stretch {
    Fen amount = 0;
    int months = 0;
    mpz_class num, den;
};

// A loan being repaid: the months are paid in order, and a prepayment may
// come with any month's payment before the loan ends. The months of a
// combined loan's parts are paid side by side this way, so that each
// prepayment can be shared out by what each part owes at that month.
class Repaying {
public:
    Repaying(const Loan &loan, Method method);

    // Months paid so far.
    int paid() const { return int(rows_.size()); }
    // The month the loan ends as things stand.
    int end() const { return start_ + stretch_.months; }
    // What is left to repay after the months paid.
    Fen owed() const { return owed_; }

    // Pays the months up to `month`, or to the end when that comes first.
    void payThrough(int month);
    // Prepays with the payment of the last month paid: at most what is owed,
    // which is what it returns. What is left is repaid afresh: over the
    // months left (减少月供), or keeping the payment or the principal of the
    // months before for as few months as repay it (缩短年限).
    Fen prepay(Fen amount, PrepayMode mode);
    // The whole schedule: pays the months left.
    QList<Row> finish();

private:
    MonthlyRate rate_;
    Method method_;
    Stretch stretch_;
    int start_ = 0; // months paid before the stretch began
    Fen owed_ = 0;
    QList<Row> rows_;
};

// The loan repaid by the method, with the prepayments in order of their months.
QList<Row> schedule(const Loan &loan, Method method, const QList<Prepayment> &prepayments = {});

// 等额本金: how much less each month's interest is than the month before's,
// rounded to the fen.
Fen monthlyDecrease(const Loan &loan);

// Rounds x ≥ 0 to the fen, halves up.
Fen roundedFen(const panekit::Number &x);

} // namespace 房贷计算
