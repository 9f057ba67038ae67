#pragma once
// The repayment schedule as a table: 期数, 月供, 本金, 利息, 剩余本金, one
// row a month, amounts as plain two-decimal numbers.
#include "Repayment.h"

#include <QAbstractTableModel>

namespace 房贷计算 {

// No Q_OBJECT: moc cannot write the module's Chinese namespace name, and the
// model adds no signals or slots to its base.
class ScheduleModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void show(const QList<Row> &rows);
    const QList<Row> &rows() const { return rows_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<Row> rows_;
};

} // namespace 房贷计算
