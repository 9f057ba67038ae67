#pragma once
// A loan of one part, or a combined loan of two (the commercial part first,
// then the provident fund part, each with its own rate and months), repaid
// by one method under a plan of prepayments: its figures and its schedule,
// the parts added month by month.
#include "Repayment.h"

#include <variant>

namespace 房贷计算 {

// A prepayment of the plan: the rows of one month added up, with the
// payment of that month. `row` is the first of those rows in the plan.
struct PlannedPrepayment {
    int month = 0;
    Fen amount = 0;
    PrepayMode mode = PrepayMode::ShortenTerm;
    int row = 0;
};

struct Terms {
    QList<Loan> parts;
    QList<PlannedPrepayment> plan; // in order of their months, one a month
    QDate firstPayment;            // null when the payments have no dates
};

// One method's figures for the whole loan.
struct MethodResult {
    Fen firstPayment = 0; // 等额本息: the monthly payment; 等额本金: the first month's (both parts)
    Fen decrease = 0;     // 等额本金: how much less each month pays
    Fen totalInterest = 0;
    Fen totalPayment = 0;
    int plainMonths = 0;  // months of repayment without prepayments
    QDate lastDate;       // the last payment's date without prepayments; null without dates
    // With prepayments:
    Fen prepaid = 0;     // what was prepaid: the amounts asked, or all that was owed when that was less
    Fen asked = 0;       // the amounts asked
    Fen saved = 0;       // interest saved
    Fen nextPayment = 0; // the payment of the month after the last prepayment; 0 when it paid the loan off
    int months = 0;      // months of repayment, the prepayments' months included
    QDate newLastDate;   // the last payment's date with the prepayments
    QList<Row> rows;            // the schedule, with the prepayments
    QList<QList<Row>> parts;    // each part's own schedule, when there are two
};

// A prepayment that comes when the loan is already repaid: the plan's row,
// and the month of the last payment before it.
struct AfterTheEnd {
    int row = 0;
    int repaidIn = 0;
};

// A prepayment goes to the dearer part first (the commercial one at equal
// rates), each part taking at most what it still owes after that month's
// payment.
std::variant<MethodResult, AfterTheEnd> repay(const Terms &terms, Method method);

} // namespace 房贷计算
