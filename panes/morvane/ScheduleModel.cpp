#include "ScheduleModel.h"

#include "MortgageCalc.h"

namespace 房贷计算 {

void ScheduleModel::show(const QList<Row> &rows)
{
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

int ScheduleModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int ScheduleModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kScheduleColumns;
}

QVariant ScheduleModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const Row &row = rows_[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return scheduleCell(row, index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole:
        return row.prepaid ? QStringLiteral("含提前还款 %1 元").arg(yuan(row.prepaid)) : QVariant();
    default:
        return {};
    }
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kScheduleColumns)
        return {};
    if (role == Qt::DisplayRole)
        return scheduleHeader(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

} // namespace 房贷计算
