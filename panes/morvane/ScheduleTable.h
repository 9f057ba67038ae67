#pragma once
// The schedule as a table (明细), one row a month, each column as wide as
// its widest text. Ctrl+C copies the rows picked, in month order, or the
// whole schedule when none is picked.
#include "Repayment.h"

#include <QTableView>

namespace 房贷计算 {

class ScheduleModel;

// No Q_OBJECT: moc cannot write the module's Chinese namespace name, and the
// table adds no signals or slots to its base.
class ScheduleTable : public QTableView {
public:
    ScheduleTable(const QString &name, const QString &accessibleName, QWidget *parent);

    void showRows(const QList<Row> &rows);
    const QList<Row> &rows() const;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void fitColumns();
    QList<Row> pickedRows() const;

    ScheduleModel *model_;
};

} // namespace 房贷计算
