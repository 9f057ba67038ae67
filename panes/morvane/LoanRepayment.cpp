/*
 * Works out one method's figures for a loan of one or two parts. plainFigures builds each part's
 * schedule without prepayments and sums the plain totals. prepaidParts then replays the plan on a
 * Repaying for each part. repay adds the parts' schedules month by month, dates them and fills in
 * the figures with prepayments. A prepayment that comes when every part is already repaid ends the
 * work with AfterTheEnd instead of a result.
 */
#include "LoanRepayment.h"

#include "PaymentDates.h"

#include <algorithm>
#include <numeric>

namespace 房贷计算 {

namespace {

Fen interestOf(const QList<Row> &rows)
{
    return std::accumulate(rows.cbegin(), rows.cend(), Fen(0), [](Fen sum, const Row &r) { return sum + r.interest; });
}

// The parts' schedules added month by month; a part paid off adds nothing.
QList<Row> summed(const QList<QList<Row>> &parts)
{
    QList<Row> rows;
    for (const QList<Row> &part : parts) {
        for (qsizetype i = 0; i < part.size(); ++i) {
            // Rows grow only when a part runs longer than any part before it, so a 240-month part
            // after a 360-month one adds into the first 240 rows; a new row is numbered i + 1.
            if (i == rows.size())
                rows << Row{int(i) + 1};
            Row &row = rows[i];
            const Row &add = part[i];
            row.payment += add.payment;
            row.principal += add.principal;
            row.interest += add.interest;
            row.balance += add.balance;
            row.prepaid += add.prepaid;
        }
    }
    return rows;
}

void dated(QList<Row> &rows, const QDate &first)
{
    if (first.isValid())
        for (Row &row : rows)
            row.date = paymentDate(first, row.month);
}

// The parts in the order a prepayment goes to them: the dearer first.
QList<qsizetype> dearerFirst(const QList<Loan> &parts)
{
    QList<qsizetype> order(parts.size());
    std::iota(order.begin(), order.end(), 0);
    // stable_sort keeps equal rates in the parts' own order, so the commercial part, which comes
    // first, takes a prepayment first when the rates match.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype x, qsizetype y) { return parts[x].rate > parts[y].rate; });
    return order;
}

// The loan's own figures, without prepayments.
MethodResult plainFigures(const Terms &terms, Method method, QList<QList<Row>> &plain)
{
    MethodResult r;
    for (const Loan &part : terms.parts) {
        plain << schedule(part, method);
        // Summing each part's first payment gives the first month's payment for both parts
        // together.
        r.firstPayment += plain.back().front().payment;
        r.decrease += method == Method::EqualPrincipal ? monthlyDecrease(part) : 0;
        r.totalInterest += interestOf(plain.back());
        r.totalPayment += part.amount;
        r.plainMonths = std::max(r.plainMonths, part.months);
    }
    // totalPayment ends as the principals plus all plain interest.
    r.totalPayment += r.totalInterest;
    if (terms.firstPayment.isValid())
        r.lastDate = paymentDate(terms.firstPayment, r.plainMonths);
    return r;
}

Fen owedBy(const std::vector<Repaying> &parts)
{
    return std::accumulate(parts.cbegin(), parts.cend(), Fen(0), [](Fen sum, const Repaying &p) { return sum + p.owed(); });
}

int endOf(const std::vector<Repaying> &parts)
{
    return std::accumulate(parts.cbegin(), parts.cend(), 0, [](int last, const Repaying &p) { return std::max(last, p.end()); });
}

// The parts repaid side by side through the plan; each prepayment shared out
// dearer part first.
std::variant<QList<QList<Row>>, AfterTheEnd> prepaidParts(const Terms &terms, Method method, Fen &prepaid)
{
    std::vector<Repaying> parts;
    for (const Loan &part : terms.parts)
        parts.emplace_back(part, method);
    const QList<qsizetype> order = dearerFirst(terms.parts);
    for (const PlannedPrepayment &p : terms.plan) {
        // Every part is paid through the prepayment's month before anything is prepaid; if nothing
        // is owed after that, the prepayment comes after the end.
        for (Repaying &part : parts)
            part.payThrough(p.month);
        if (owedBy(parts) == 0)
            return AfterTheEnd{p.row, endOf(parts)};
        Fen left = p.amount;
        for (qsizetype i : order)
            left -= parts[size_t(i)].paid() == p.month ? parts[size_t(i)].prepay(left, p.mode) : 0;
        // prepaid grows only by what the parts took, which is less than the amount asked when the
        // loan is paid off.
        prepaid += p.amount - left;
    }
    QList<QList<Row>> rows;
    for (Repaying &part : parts)
        rows << part.finish();
    return rows;
}

} // namespace

std::variant<MethodResult, AfterTheEnd> repay(const Terms &terms, Method method)
{
    QList<QList<Row>> plain;
    MethodResult r = plainFigures(terms, method, plain);
    // Without a plan, the plain schedules are the ones summed and dated.
    QList<QList<Row>> parts = plain;
    if (!terms.plan.isEmpty()) {
        auto prepaid = prepaidParts(terms, method, r.prepaid);
        if (const auto *late = std::get_if<AfterTheEnd>(&prepaid))
            return *late;
        parts = std::get<QList<QList<Row>>>(std::move(prepaid));
    }
    r.rows = summed(parts);
    dated(r.rows, terms.firstPayment);
    // The parts' own schedules are kept only for a combined loan; a single part's schedule is rows
    // itself.
    if (parts.size() > 1) {
        r.parts = parts;
        for (QList<Row> &part : r.parts)
            dated(part, terms.firstPayment);
    }
    r.months = int(r.rows.size());
    if (terms.firstPayment.isValid())
        r.newLastDate = r.rows.back().date;
    if (terms.plan.isEmpty())
        return r;
    r.asked = std::accumulate(terms.plan.cbegin(), terms.plan.cend(), Fen(0),
                              [](Fen sum, const PlannedPrepayment &p) { return sum + p.amount; });
    // saved is the plain interest less the interest of the schedule with prepayments.
    r.saved = r.totalInterest - interestOf(r.rows);
    const int last = terms.plan.back().month;
    // rows[last] is month last + 1, the month after the last prepayment; when the schedule ends
    // there or sooner, 0 marks the loan as paid off.
    r.nextPayment = r.months > last ? r.rows[last].payment : 0;
    return r;
}

} // namespace 房贷计算
