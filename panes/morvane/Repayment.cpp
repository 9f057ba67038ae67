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

// A fraction num ÷ den, den > 0.
struct Ratio {
    mpz_class num, den;
};

Fen roundedRatio(const Ratio &x)
{
    return dividedRounded(x.num, x.den);
}

// A stretch of repayment: amount repaid over months, starting afresh, with
// `each` paid a month exactly (the payment of 等额本息, the principal of
// 等额本金); its last month repays what is left.
struct Stretch {
    Fen amount;
    int months;
    Ratio each;
};

// The stretch that repays the amount in the months exactly: 等额本息 pays
//   M = B·r·(1+r)^N ÷ ((1+r)^N − 1) = B·R·a^N ÷ (L·(a^N − b^N)),
// 等额本金 (and 等额本息 without interest) repays the principal B ÷ N.
Stretch evenly(Fen amount, int months, const MonthlyRate &r, Method method)
{
    if (method == Method::EqualPrincipal || r.isZero())
        return {amount, months, {amount, months}};
    const mpz_class aN = power(r.a(), months);
    return {amount, months, {amount * r.R * aN, r.L * (aN - power(r.b(), months))}};
}

// The exact interest of months 1..k of the stretch rounded to the fen, for
// k = 0..count. With B the amount, X = n ÷ d paid each month and N the months:
//   等额本息: S_k = k·X − (B − B_k), B_k = B·(1+r)^k − X·((1+r)^k − 1) ÷ r;
//            over the denominator d·R·b^N, with G_k = a^k·b^(N−k) and
//            e = B·d·R − n·L: S_k = (k·n·R·b^N + e·(G_k − b^N)) ÷ (d·R·b^N)
//   等额本金: S_k = Σ_{j≤k} (B − (j−1)·X)·r = R·(2k·B·d − n·k(k−1)) ÷ (2·L·d)
std::vector<Fen> cumulativeInterest(const Stretch &s, const MonthlyRate &r, Method method, int count)
{
    std::vector<Fen> sums(size_t(count) + 1, 0);
    if (r.isZero())
        return sums;
    const mpz_class B = s.amount;
    const mpz_class &n = s.each.num, &d = s.each.den;
    if (method == Method::EqualPrincipal) {
        const mpz_class den = 2 * r.L * d;
        for (long k = 1; k <= count; ++k)
            sums[size_t(k)] = dividedRounded(r.R * (2 * k * B * d - n * (k * (k - 1))), den);
        return sums;
    }
    const mpz_class bN = power(r.b(), s.months);
    const mpz_class nRbN = n * r.R * bN, den = d * r.R * bN, e = B * d * r.R - n * r.L;
    mpz_class growth = bN; // G_k
    for (long k = 1; k <= count; ++k) {
        growth = growth * r.a() / r.b();
        sums[size_t(k)] = dividedRounded(k * nRbN + e * (growth - bN), den);
    }
    return sums;
}

// Appends the first `count` months of the stretch, numbered after `offset`.
// The payment (等额本息) or the principal (等额本金) shown is `each` rounded
// to the fen; a principal never goes below 0, nor the balance up, even where
// that payment falls short of the month's interest.
void appendMonths(QList<Row> &rows, const Stretch &s, const MonthlyRate &r, Method method, int offset, int count)
{
    const Fen fixed = roundedRatio(s.each);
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

// The fewest months, at most `remaining`, in which `balance` is repaid
// keeping `kept` a month (the payment of 等额本息, the principal of 等额本金):
//   without interest, or 等额本金: ⌈balance ÷ kept⌉;
//   等额本息: the fewest n after which nothing is owed,
//   B·(1+r)^n ≤ kept·((1+r)^n − 1) ÷ r, that is a^n·(kept·L − B·R) ≥ kept·L·b^n.
// nullopt when keeping it does not repay the balance in time.
std::optional<int> monthsKeeping(Fen balance, Fen kept, const MonthlyRate &r, Method method, int remaining)
{
    if (kept <= 0)
        return std::nullopt;
    if (method == Method::EqualPrincipal || r.isZero()) {
        const Fen months = (balance + kept - 1) / kept;
        return months <= remaining ? std::optional<int>(int(months)) : std::nullopt;
    }
    const mpz_class margin = kept * r.L - balance * r.R, owed = kept * r.L;
    if (margin <= 0)
        return std::nullopt; // not even the interest
    mpz_class an = 1, bn = 1;
    for (int n = 1; n <= remaining; ++n) {
        an *= r.a();
        bn *= r.b();
        if (an * margin >= owed * bn)
            return n;
    }
    return std::nullopt;
}

// 缩短年限: the payment (or the principal) of the loan kept for the fewest
// months that repay what is left; only the last month pays less. Where
// keeping it cannot repay that in the months left, the months stay.
Stretch shortened(Fen left, Fen kept, int remaining, const MonthlyRate &r, Method method)
{
    const std::optional<int> months = monthsKeeping(left, kept, r, method, remaining);
    if (!months)
        return evenly(left, remaining, r, method);
    return {left, *months, {kept, 1}};
}

} // namespace

QList<Row> schedule(const Loan &loan, Method method, const std::optional<Prepayment> &prepayment)
{
    const MonthlyRate r(loan.rate);
    const Stretch whole = evenly(loan.amount, loan.months, r, method);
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
    const Stretch rest = prepayment->mode == PrepayMode::LowerPayment
                             ? evenly(left, remaining, r, method)
                             : shortened(left, roundedRatio(whole.each), remaining, r, method);
    appendMonths(rows, rest, r, method, after, rest.months);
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
