/*
 * Groups schedule rows into runs of consecutive rows in the same year. Each run sums its payment,
 * principal and interest, and keeps the balance of its last row.
 */
#include "YearlySummary.h"

namespace 房贷计算 {

namespace {

constexpr int kMonthsAYear = 12;

// The calendar year of the payment, or its year counted from the first payment.
int yearOf(const Row &row)
{
    // Without dates, months 1 to 12 make year 1 and month 13 starts year 2.
    return row.date.isValid() ? row.date.year() : (row.month - 1) / kMonthsAYear + 1;
}

QString yearName(const Row &row)
{
    return row.date.isValid() ? QStringLiteral("%1年").arg(row.date.year())
                              : QStringLiteral("第%1年").arg(yearOf(row));
}

} // namespace

QList<YearRow> yearly(const QList<Row> &rows)
{
    QList<YearRow> years;
    int year = 0;
    for (const Row &row : rows) {
        // A group starts at every change of year, so the rows must come in payment order.
        if (years.isEmpty() || yearOf(row) != year) {
            year = yearOf(row);
            years << YearRow{yearName(row)};
        }
        YearRow &sum = years.back();
        sum.payment += row.payment;
        sum.principal += row.principal;
        sum.interest += row.interest;
        sum.balance = row.balance;
    }
    return years;
}

} // namespace 房贷计算
