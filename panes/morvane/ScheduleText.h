#pragma once
// The schedule and its yearly summary as text: the tables the pane shows,
// copies and exports, cell for cell.
#include "Repayment.h"
#include "YearlySummary.h"

#include <QStringList>

namespace 房贷计算 {

// 530727 → "5307.27": two decimals, no grouping, no unit.
QString yuan(Fen amount);

// A table of texts: its header and its lines, each as many cells as the header.
struct TextTable {
    QStringList header;
    QList<QStringList> lines;
};

// 期数, 还款日期 (when the payments have dates), 月供, 本金, 利息, 剩余本金: a line a month.
TextTable monthlyTable(const QList<Row> &rows);
// 年份, 还款额, 本金, 利息, 年末剩余本金: a line a year.
TextTable yearlyTable(const QList<YearRow> &years);

// The table as text: the header, then its lines; cells split by `separator`,
// each line ended by `lineEnd`.
QString tableText(const TextTable &table, QStringView separator, QStringView lineEnd);
// The monthly table of the rows as text.
QString scheduleText(const QList<Row> &rows, QStringView separator, QStringView lineEnd);

} // namespace 房贷计算
