#include "PaymentDates.h"

namespace 房贷计算 {

// Counted from the first payment each time, so a short month does not pull
// the day of the months after it back.
QDate paymentDate(const QDate &first, int month)
{
    return first.addMonths(month - 1);
}

int paymentMonth(const QDate &first, const QDate &date)
{
    return (date.year() - first.year()) * 12 + date.month() - first.month() + 1;
}

QDate defaultFirstPayment(const QDate &today)
{
    return today.addMonths(1);
}

QString dateText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace 房贷计算
