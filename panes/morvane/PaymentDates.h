#pragma once
// The dates of a loan's payments, from the date of the first: every payment
// falls on the first one's day of the month, or on the month's last day in a
// month that lacks it (31 January, then 28 or 29 February, 31 March).
#include <QDate>
#include <QString>

namespace 房贷计算 {

// The date of payment `month` (1 is the first).
QDate paymentDate(const QDate &first, int month);
// Which payment falls in the calendar month of `date`: 1 in the first
// payment's month, 0 or less before it.
int paymentMonth(const QDate &first, const QDate &date);
// What 首次还款日期 holds at first: the same day next month.
QDate defaultFirstPayment(const QDate &today);
// "2025-07-15".
QString dateText(const QDate &date);

} // namespace 房贷计算
