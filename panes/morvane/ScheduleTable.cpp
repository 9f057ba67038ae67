#include "ScheduleTable.h"

#include "ScheduleModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

namespace 房贷计算 {

namespace {

constexpr int kCellPadding = 8;
// What a column holds at least, so it keeps its width before a calculation.
constexpr char kNarrowest[] = "00000.00";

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
}

void ScheduleTable::showTable(const TextTable &table, const QStringList &tips)
{
    model_->show(table, tips);
    fitColumns();
}

const TextTable &ScheduleTable::table() const
{
    return model_->table();
}

void ScheduleTable::keyPressEvent(QKeyEvent *e)
{
    if (!e->matches(QKeySequence::Copy)) {
        QTableView::keyPressEvent(e);
        return;
    }
    const TextTable lines = picked();
    QGuiApplication::clipboard()->setText(tableText(lines.lines.isEmpty() ? table() : lines, u"\t", u"\n"));
}

// Each column as wide as its widest text, the header's included; the last
// one takes what room is left.
void ScheduleTable::fitColumns()
{
    const QFontMetrics metrics(font());
    const TextTable &t = table();
    for (int c = 0; c < t.header.size(); ++c) {
        QString longest = c == 0 ? QString() : QString::fromLatin1(kNarrowest);
        for (const QStringList &line : t.lines)
            if (line[c].size() > longest.size())
                longest = line[c];
        const int header = metrics.horizontalAdvance(t.header[c]);
        horizontalHeader()->resizeSection(c, std::max(header, metrics.horizontalAdvance(longest)) + kCellPadding);
    }
}

// The lines picked, in the table's order, under its header.
TextTable ScheduleTable::picked() const
{
    QModelIndexList rows = selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    TextTable lines{table().header, {}};
    for (const QModelIndex &index : std::as_const(rows))
        lines.lines << table().lines[index.row()];
    return lines;
}

} // namespace 房贷计算
