#include "ScheduleModel.h"

#include "MortgageCalc.h"

namespace 房贷计算 {

namespace {

const char16_t *const kHeaders[] = {u"期数", u"月供", u"本金", u"利息", u"剩余本金"};

QString cellText(const Row &row, int column)
{
    switch (column) {
    case 0: return QString::number(row.month);
    case 1: return yuan(row.payment);
    case 2: return yuan(row.principal);
    case 3: return yuan(row.interest);
    default: return yuan(row.balance);
    }
}

} // namespace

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
    return parent.isValid() ? 0 : int(std::size(kHeaders));
}

QVariant ScheduleModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const Row &row = rows_[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return cellText(row, index.column());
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
    if (orientation != Qt::Horizontal || section < 0 || section >= int(std::size(kHeaders)))
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromUtf16(kHeaders[section]);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

} // namespace 房贷计算
