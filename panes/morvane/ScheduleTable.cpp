#include "ScheduleTable.h"

#include "MortgageCalc.h"
#include "ScheduleModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

namespace 房贷计算 {

namespace {

constexpr int kCellPadding = 8;

// What a column holds at least, so it keeps its width before a calculation:
// 期数, 月供, 本金, 利息, 剩余本金.
const char *const kColumnSamples[kScheduleColumns] = {"000", "00000.00", "00000.00", "0000.00", "000000.00"};

} // namespace

ScheduleTable::ScheduleTable(const QString &name, const QString &accessibleName, QWidget *parent)
    : QTableView(parent), model_(new ScheduleModel(this))
{
    setObjectName(name);
    setAccessibleName(accessibleName);
    setModel(model_);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setStretchLastSection(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    fitColumns();
}

void ScheduleTable::showRows(const QList<Row> &rows)
{
    model_->show(rows);
    fitColumns();
}

const QList<Row> &ScheduleTable::rows() const
{
    return model_->rows();
}

void ScheduleTable::keyPressEvent(QKeyEvent *e)
{
    if (!e->matches(QKeySequence::Copy)) {
        QTableView::keyPressEvent(e);
        return;
    }
    const QList<Row> picked = pickedRows();
    QGuiApplication::clipboard()->setText(scheduleText(picked.isEmpty() ? rows() : picked, u"\t", u"\n"));
}

// Each column as wide as its widest text, the header's included; the last
// one takes what room is left.
void ScheduleTable::fitColumns()
{
    const QFontMetrics metrics(font());
    for (int c = 0; c < kScheduleColumns; ++c) {
        QString longest = QString::fromLatin1(kColumnSamples[c]);
        for (const Row &row : rows()) {
            const QString cell = scheduleCell(row, c);
            if (cell.size() > longest.size())
                longest = cell;
        }
        const int header = metrics.horizontalAdvance(scheduleHeader(c));
        horizontalHeader()->resizeSection(c, std::max(header, metrics.horizontalAdvance(longest)) + kCellPadding);
    }
}

QList<Row> ScheduleTable::pickedRows() const
{
    QList<Row> picked;
    for (const QModelIndex &index : selectionModel()->selectedRows())
        picked << rows()[index.row()];
    std::sort(picked.begin(), picked.end(), [](const Row &a, const Row &b) { return a.month < b.month; });
    return picked;
}

} // namespace 房贷计算
