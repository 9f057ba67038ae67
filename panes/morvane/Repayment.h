#pragma once
// How one loan is repaid month by month, under either method, with or
// without a prepayment.
//
// Amounts are whole fen. Each month's interest comes from the exact
// repayment (rational arithmetic, no floating point): the interest shown for
// month k is the exact interest of months 1..k rounded to the fen, less that
// of months 1..k-1, so the interest column adds up to the exact total rounded
// to the fen, halves up. The payment (等额本息) or the principal (等额本金)
// stays the rounded nominal amount every month; the last month settles what
// is left, so the last balance is exactly zero.
#include "kit/ExactNumber.h"

#include <QList>
#include <cstdint>
#include <optional>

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
// (1 ≤ afterMonth < the loan's months); more than the balance pays it off.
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
};

// The loan repaid by the method, with the prepayment if one is given.
QList<Row> schedule(const Loan &loan, Method method, const std::optional<Prepayment> &prepayment = {});

// 等额本金: how much less each month's interest is than the month before's,
// rounded to the fen.
Fen monthlyDecrease(const Loan &loan);

// Rounds x ≥ 0 to the fen, halves up.
Fen roundedFen(const panekit::Number &x);

} // namespace 房贷计算
