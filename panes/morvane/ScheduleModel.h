#pragma once
// A table of texts as a model: the schedule a line a month, or a line a
// year; a line may carry a tip, and shows shaded when it does (a month with
// a prepayment).
#include "ScheduleText.h"

#include <QAbstractTableModel>

namespace 房贷计算 {

// No Q_OBJECT: moc cannot write the module's Chinese namespace name, and the
// model adds no signals or slots to its base.
class ScheduleModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The table, with `tips` (one a line, or none at all) on its lines.
    void show(const TextTable &table, const QStringList &tips = {});
    const TextTable &table() const { return table_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString tipOf(int line) const;

    TextTable table_;
    QStringList tips_;
};

} // namespace 房贷计算
