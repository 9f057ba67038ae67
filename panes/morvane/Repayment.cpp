#include "Repayment.h"

#include <algorithm>
#include <vector>

namespace 房贷计算 {

namespace {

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

// What the stretch pays a month, rounded to the fen.
Fen fixedOf(const Stretch &s)
{
    return dividedRounded(s.num, s.den);
}

// The stretch that repays the amount in the months exactly: 等额本息 pays
//   M = B·r·(1+r)^N ÷ ((1+r)^N − 1) = B·R·a^N ÷ (L·(a^N − b^N)),
// 等额本金 (and 等额本息 without interest) repays the principal B ÷ N.
Stretch evenly(Fen amount, int months, const MonthlyRate &r, Method method)
{
    if (method == Method::EqualPrincipal || r.isZero())
        return {amount, months, amount, months};
    const mpz_class aN = power(r.a(), months);
    return {amount, months, amount * r.R * aN, r.L * (aN - power(r.b(), months))};
}

// The exact interest of months 1..k of the stretch rounded to the fen, for
// k = from..to. With B the amount, X = n ÷ d paid each month and N the months:
//   等额本息: S_k = k·X − (B − B_k), B_k = B·(1+r)^k − X·((1+r)^k − 1) ÷ r;
//            over the denominator d·R·b^N, with G_k = a^k·b^(N−k) and
//            e = B·d·R − n·L: S_k = (k·n·R·b^N + e·(G_k − b^N)) ÷ (d·R·b^N)
//   等额本金: S_k = Σ_{j≤k} (B − (j−1)·X)·r = R·(2k·B·d − n·k(k−1)) ÷ (2·L·d)
std::vector<Fen> cumulativeInterest(const Stretch &s, const MonthlyRate &r, Method method, int from, int to)
{
    std::vector<Fen> sums(size_t(to - from) + 1, 0);
    if (r.isZero())
        return sums;
    const mpz_class B = s.amount;
    const mpz_class &n = s.num, &d = s.den;
    if (method == Method::EqualPrincipal) {
        const mpz_class den = 2 * r.L * d;
        for (long k = from; k <= to; ++k)
            sums[size_t(k - from)] = dividedRounded(r.R * (2 * k * B * d - n * (k * (k - 1))), den);
        return sums;
    }
    const mpz_class bN = power(r.b(), s.months);
    const mpz_class nRbN = n * r.R * bN, den = d * r.R * bN, e = B * d * r.R - n * r.L;
    mpz_class growth = power(r.a(), from) * power(r.b(), s.months - from); // G_k
    for (long k = from; k <= to; ++k) {
        if (k > from)
            growth = growth * r.a() / r.b();
        sums[size_t(k - from)] = dividedRounded(k * nRbN + e * (growth - bN), den);
    }
    return sums;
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

// 缩短年限: the payment (or the principal) kept for the fewest months that
// repay what is left; only the last month pays less. Where keeping it
// cannot repay that in the months left, the months stay.
Stretch shortened(Fen left, Fen kept, int remaining, const MonthlyRate &r, Method method)
{
    const std::optional<int> months = monthsKeeping(left, kept, r, method, remaining);
    if (!months)
        return evenly(left, remaining, r, method);
    return {left, *months, kept, 1};
}

} // namespace

MonthlyRate::MonthlyRate(const panekit::Number &annualPercent)
{
    const panekit::Number r = annualPercent / 1200;
    R = r.get_num();
    L = r.get_den();
}

Repaying::Repaying(const Loan &loan, Method method)
    : rate_(loan.rate), method_(method), stretch_(evenly(loan.amount, loan.months, rate_, method)),
      owed_(loan.amount)
{
    rows_.reserve(loan.months);
}

// The payment (等额本息) or the principal (等额本金) shown is the stretch's
// rounded to the fen; a principal never goes below 0, nor the balance up,
// even where that payment falls short of the month's interest.
void Repaying::payThrough(int month)
{
    const int from = paid() - start_, to = std::min(month, end()) - start_;
    if (to <= from)
        return;
    const Fen fixed = fixedOf(stretch_);
    const std::vector<Fen> interest = cumulativeInterest(stretch_, rate_, method_, from, to);
    for (int k = from + 1; k <= to; ++k) {
        Row row;
        row.month = start_ + k;
        row.interest = interest[size_t(k - from)] - interest[size_t(k - from - 1)];
        const Fen planned = method_ == Method::EqualInstalment ? fixed - row.interest : fixed;
        row.principal = k == stretch_.months ? owed_ : std::clamp<Fen>(planned, 0, owed_);
        row.payment = row.principal + row.interest;
        owed_ -= row.principal;
        row.balance = owed_;
        rows_ << row;
    }
}

Fen Repaying::prepay(Fen amount, PrepayMode mode)
{
    Q_ASSERT(paid() >= 1);
    const Fen prepaid = std::clamp<Fen>(amount, 0, owed_);
    if (prepaid == 0)
        return 0;
    Row &row = rows_.back();
    row.prepaid += prepaid;
    row.principal += prepaid;
    row.payment += prepaid;
    owed_ -= prepaid;
    row.balance = owed_;
    const int remaining = end() - paid();
    start_ = paid();
    stretch_ = owed_ == 0                            ? Stretch{0, 0, 0, 1}
               : mode == PrepayMode::LowerPayment ? evenly(owed_, remaining, rate_, method_)
                                                  : shortened(owed_, fixedOf(stretch_), remaining, rate_, method_);
    return prepaid;
}

QList<Row> Repaying::finish()
{
    payThrough(end());
    return rows_;
}

QList<Row> schedule(const Loan &loan, Method method, const QList<Prepayment> &prepayments)
{
    Repaying loanRepaid(loan, method);
    for (const Prepayment &p : prepayments) {
        loanRepaid.payThrough(p.afterMonth);
        if (loanRepaid.paid() == p.afterMonth)
            loanRepaid.prepay(p.amount, p.mode);
    }
    return loanRepaid.finish();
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
