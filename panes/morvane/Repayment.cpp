#include "Repayment.h"

#include <algorithm>
#include <vector>

namespace 房贷计算 {

namespace {

// The monthly rate, annual per cent ÷ 1200, as R ÷ L in lowest terms. With
// a = L + R and b = L, one month's growth 1 + r is a ÷ b.
struct MonthlyRate {
    explicit MonthlyRate(const panekit::Number &annualPercent)
    {
        const panekit::Number r = annualPercent / 1200;
        R = r.get_num();
        L = r.get_den();
    }
    bool isZero() const { return R == 0; }
    mpz_class a() const { return L + R; }
    const mpz_class &b() const { return L; }

    mpz_class R, L;
};

mpz_class power(const mpz_class &base, int exponent)
{
    mpz_class r;
    mpz_pow_ui(r.get_mpz_t(), base.get_mpz_t(), unsigned(exponent));
    return r;
}

// n ÷ d to the nearest whole, halves up, for n ≥ 0 and d > 0.
Fen dividedRounded(const mpz_class &n, const mpz_class &d)
{
    const mpz_class q = (2 * n + d) / (2 * d);
    return q.get_si();
}

// A stretch of repayment: amount repaid over months, starting afresh.
struct Stretch {
    Fen amount;
    int months;
};

// What stays the same each month, rounded: the payment of 等额本息,
//   M = B·r·(1+r)^N ÷ ((1+r)^N − 1) = B·R·a^N ÷ (L·(a^N − b^N)),
// or the principal of 等额本金 (and of 等额本息 without interest), B ÷ N.
Fen nominal(Stretch s, const MonthlyRate &r, Method method)
{
    if (method == Method::EqualPrincipal || r.isZero())
        return dividedRounded(s.amount, s.months);
    const mpz_class aN = power(r.a(), s.months);
    return dividedRounded(s.amount * r.R * aN, r.L * (aN - power(r.b(), s.months)));
}

// The exact interest of months 1..k of the stretch rounded to the fen, for
// k = 0..count. With B the amount and N the months:
//   等额本息: S_k = k·M − (B − B_k), B_k = B·((1+r)^N − (1+r)^k) ÷ ((1+r)^N − 1),
//            S_k = B·(k·R·a^N − L·(a^k·b^(N−k) − b^N)) ÷ (L·(a^N − b^N))
//   等额本金: S_k = Σ_{j≤k} (B − (j−1)·B÷N)·r = B·R·(2kN − k(k−1)) ÷ (2·N·L)
std::vector<Fen> cumulativeInterest(Stretch s, const MonthlyRate &r, Method method, int count)
{
    std::vector<Fen> sums(size_t(count) + 1, 0);
    if (r.isZero())
        return sums;
    const mpz_class B = s.amount;
    const long N = s.months;
    if (method == Method::EqualPrincipal) {
        const mpz_class den = 2 * N * r.L;
        for (long k = 1; k <= count; ++k)
            sums[size_t(k)] = dividedRounded(B * r.R * (2 * k * N - k * (k - 1)), den);
        return sums;
    }
    const mpz_class aN = power(r.a(), s.months), bN = power(r.b(), s.months);
    const mpz_class RaN = r.R * aN, den = r.L * (aN - bN);
    mpz_class growth = bN; // a^k·b^(N−k)
    for (long k = 1; k <= count; ++k) {
        growth = growth * r.a() / r.b();
        sums[size_t(k)] = dividedRounded(B * (k * RaN - r.L * (growth - bN)), den);
    }
    return sums;
}

// Appends the first `count` months of the stretch, numbered after `offset`.
// The stretch's last month repays what is left.
void appendMonths(QList<Row> &rows, Stretch s, const MonthlyRate &r, Method method, int offset, int count)
{
    const Fen fixed = nominal(s, r, method);
    const std::vector<Fen> interest = cumulativeInterest(s, r, method, count);
    Fen balance = s.amount;
    for (int k = 1; k <= count; ++k) {
        Row row;
        row.month = offset + k;
        row.interest = interest[size_t(k)] - interest[size_t(k) - 1];
        const Fen planned = method == Method::EqualInstalment ? fixed - row.interest : fixed;
        row.principal = k == s.months ? balance : std::clamp<Fen>(planned, 0, balance);
        row.payment = row.principal + row.interest;
        balance -= row.principal;
        row.balance = balance;
        rows << row;
    }
}

// The months in which `balance` is repaid keeping `fixed` a month (the
// payment of 等额本息, the principal of 等额本金), at most `remaining`:
//   without interest, or 等额本金: ⌈balance ÷ fixed⌉;
//   等额本息: the fewest n whose payment B·r·(1+r)^n ÷ ((1+r)^n − 1) is at
//   most fixed, that is a^n·(fixed·L − B·R) ≥ fixed·L·b^n.
int shortenedMonths(Fen balance, Fen fixed, const MonthlyRate &r, Method method, int remaining)
{
    if (fixed <= 0)
        return remaining;
    if (method == Method::EqualPrincipal || r.isZero())
        return int(std::min<Fen>((balance + fixed - 1) / fixed, remaining));
    const mpz_class margin = fixed * r.L - balance * r.R, owed = fixed * r.L;
    if (margin <= 0)
        return remaining;
    mpz_class an = 1, bn = 1;
    for (int n = 1; n < remaining; ++n) {
        an *= r.a();
        bn *= r.b();
        if (an * margin >= owed * bn)
            return n;
    }
    return remaining;
}

} // namespace

QList<Row> schedule(const Loan &loan, Method method, const std::optional<Prepayment> &prepayment)
{
    const MonthlyRate r(loan.rate);
    const Stretch whole{loan.amount, loan.months};
    QList<Row> rows;
    rows.reserve(loan.months);
    if (!prepayment || prepayment->amount <= 0) {
        appendMonths(rows, whole, r, method, 0, loan.months);
        return rows;
    }
    const int after = prepayment->afterMonth;
    Q_ASSERT(after >= 1 && after < loan.months);
    appendMonths(rows, whole, r, method, 0, after);
    Row &paid = rows.back();
    paid.prepaid = std::min(prepayment->amount, paid.balance);
    paid.principal += paid.prepaid;
    paid.payment += paid.prepaid;
    paid.balance -= paid.prepaid;
    const Fen left = paid.balance;
    if (left == 0)
        return rows;
    const int remaining = loan.months - after;
    const int months = prepayment->mode == PrepayMode::LowerPayment
                           ? remaining
                           : shortenedMonths(left, nominal(whole, r, method), r, method, remaining);
    appendMonths(rows, {left, months}, r, method, after, months);
    return rows;
}

// B ÷ N · r = B·R ÷ (N·L)
Fen monthlyDecrease(const Loan &loan)
{
    const MonthlyRate r(loan.rate);
    return dividedRounded(loan.amount * r.R, loan.months * r.L);
}

Fen roundedFen(const panekit::Number &x)
{
    return dividedRounded(x.get_num(), x.get_den());
}

} // namespace 房贷计算
