/*
 * Turns schedule rows and yearly rows into text tables with Chinese headers and yuan amounts, and
 * flattens any text table into delimited text. The same tables feed the pane's views, the
 * clipboard and the CSV export.
 */
#include "ScheduleText.h"

#include "PaymentDates.h"

namespace 房贷计算 {

QString yuan(Fen amount)
{
    // The sign is taken off first so that it appears once, in front: -530727 gives whole 5307 and
    // cents 27, so "-5307.27". Padding the cents to two digits turns 5 into "0.05".
    const Fen whole = (amount < 0 ? -amount : amount) / 100, cents = (amount < 0 ? -amount : amount) % 100;
    return QStringLiteral("%1%2.%3").arg(amount < 0 ? QStringLiteral("-") : QString()).arg(whole).arg(cents, 2, 10, QLatin1Char('0'));
}

TextTable monthlyTable(const QList<Row> &rows)
{
    // Only the first row decides whether the date column exists. Every line then gets a date cell,
    // so each line has as many cells as the header.
    const bool dated = !rows.isEmpty() && rows.front().date.isValid();
    TextTable table;
    table.header << QStringLiteral("期数");
    if (dated)
        table.header << QStringLiteral("还款日期");
    table.header << QStringLiteral("月供") << QStringLiteral("本金") << QStringLiteral("利息") << QStringLiteral("剩余本金");
    table.lines.reserve(rows.size());
    for (const Row &r : rows) {
        QStringList line{QString::number(r.month)};
        if (dated)
            line << dateText(r.date);
        line << yuan(r.payment) << yuan(r.principal) << yuan(r.interest) << yuan(r.balance);
        table.lines << line;
    }
    return table;
}

TextTable yearlyTable(const QList<YearRow> &years)
{
    TextTable table{{QStringLiteral("年份"), QStringLiteral("还款额"), QStringLiteral("本金"), QStringLiteral("利息"),
                     QStringLiteral("年末剩余本金")},
                    {}};
    for (const YearRow &y : years)
        table.lines << QStringList{y.year, yuan(y.payment), yuan(y.principal), yuan(y.interest), yuan(y.balance)};
    return table;
}

QString tableText(const TextTable &table, QStringView separator, QStringView lineEnd)
{
    QString text = table.header.join(separator).append(lineEnd);
    for (const QStringList &line : table.lines)
        text.append(line.join(separator)).append(lineEnd);
    return text;
}

QString scheduleText(const QList<Row> &rows, QStringView separator, QStringView lineEnd)
{
    return tableText(monthlyTable(rows), separator, lineEnd);
}

} // namespace 房贷计算
