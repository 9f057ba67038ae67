#pragma once
// A table of the schedule (明细, a line a month, or 年度汇总, a line a year),
// each column as wide as its widest text. Ctrl+C copies the lines picked, in
// order, or the whole table when none is picked.
#include "ScheduleText.h"

#include <QTableView>

namespace 房贷计算 {

class ScheduleModel;

// No Q_OBJECT: moc cannot write the module's Chinese namespace name, and the
// table adds no signals or slots to its base.
class ScheduleTable : public QTableView {
public:
    ScheduleTable(const QString &name, const QString &accessibleName, QWidget *parent);

    // The table, with a tip on each line that has one (a month with a prepayment).
    void showTable(const TextTable &table, const QStringList &tips = {});
    const TextTable &table() const;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void fitColumns();
    TextTable picked() const;

    ScheduleModel *model_;
};

} // namespace 房贷计算
