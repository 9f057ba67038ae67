/*
 * Holds a copy of a text table and of its per-line tips, and serves them to Qt views with every
 * cell right-aligned. A line whose tip is not empty gets that tip as its tooltip and a light shade
 * as its background. show replaces both inside a model reset, so views ask again for rows, columns
 * and headers.
 */
#include "ScheduleModel.h"

#include <QColor>

namespace 房贷计算 {

namespace {

const QColor kTippedShade(0xff, 0xf3, 0xe0); // a light orange, as the prepayments in the chart

} // namespace

void ScheduleModel::show(const TextTable &table, const QStringList &tips)
{
    // The reset calls bracket the swap so that attached views drop what they hold from the old
    // table, its row and column counts included.
    beginResetModel();
    table_ = table;
    tips_ = tips;
    endResetModel();
}

int ScheduleModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(table_.lines.size());
}

int ScheduleModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(table_.header.size());
}

QString ScheduleModel::tipOf(int line) const
{
    // There may be fewer tips than lines, or none at all. A line past the end of the list has no
    // tip, so it gets neither a tooltip nor a shade.
    return line < tips_.size() ? tips_[line] : QString();
}

QVariant ScheduleModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= table_.lines.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // A line shorter than the header gives an empty cell here, through value().
        return table_.lines[index.row()].value(index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole:
        return tipOf(index.row()).isEmpty() ? QVariant() : tipOf(index.row());
    case Qt::BackgroundRole:
        return tipOf(index.row()).isEmpty() ? QVariant() : kTippedShade;
    default:
        return {};
    }
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= table_.header.size())
        return {};
    if (role == Qt::DisplayRole)
        return table_.header[section];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

} // namespace 房贷计算
