#pragma once
// The schedule by year: what was paid in each year of payments and what is
// still owed at its end. Its rows add up exactly to the schedule's totals.
#include "Repayment.h"

#include <QString>

namespace 房贷计算 {

struct YearRow {
    QString year;      // "2026年" by the calendar when the payments have dates, else "第1年", "第2年" …
    Fen payment = 0;   // 还款额, prepayments included
    Fen principal = 0; // 本金, prepayments included
    Fen interest = 0;  // 利息
    Fen balance = 0;   // 年末剩余本金: owed after the year's last payment
};

// One row a calendar year of the payments' dates, or one row each twelve
// months from the first when they have none.
QList<YearRow> yearly(const QList<Row> &rows);

} // namespace 房贷计算
