#pragma once
// The prepayment plan on the pane's form, shown while 提前还款 is ticked:
// the list 提前还款计划 (one row a prepayment, at most kMaxPrepayments) with
// 添加 and 删除, a problem with the plan beside the list, and under it the
// fields that edit the row picked: when (已还期数, or 提前还款日期 when the
// payments have dates), how much (提前还款额) and what it does (缩短年限 or
// 减少月供).
#include "LoanControls.h"
#include "MortgageCalc.h"

#include <QObject>

class QButtonGroup;
class QDateEdit;
class QGridLayout;
class QLabel;
class QPushButton;
class QTableWidget;

namespace 房贷计算 {

// No Q_OBJECT: moc cannot write the module's Chinese namespace name, and the
// plan declares no signals or slots of its own.
class PrepaymentPlan : public QObject {
public:
    // Adds its rows to the form's grid.
    PrepaymentPlan(QGridLayout *grid, QObject *parent);

    // The field row of PrepayAfter or PrepayAmount.
    const FieldRow &fieldRow(Field f) const { return f == Field::PrepayAfter ? after_ : amount_; }
    // The rows as typed, in the list's order.
    const QList<PlanRow> &rows() const { return rows_; }

    // Shown and taking input, or hidden; shown with a first row when it has none.
    void setOpen(bool open);
    // The payments' dates start at `first`, or there are none (null): the
    // rows' times convert between payments made and payment dates.
    void setFirstPayment(const QDate &first);
    // Picks the row, whose times the fields then edit.
    void pick(int row);
    // The problem beside the list, its row picked and the field concerned marked.
    void showProblem(const Problem &problem);
    void clearProblem();

private:
    void makeList(QGridLayout *grid);
    void makeEditor(QGridLayout *grid);
    void addDateRow(QGridLayout *grid);
    void addModes(QGridLayout *grid);
    void add();
    void remove();
    void load(int row);
    void edited();
    void refreshRow(int row);
    void refreshTools();
    QWidget *editorOf(Field f) const;

    QList<PlanRow> rows_;
    QDate first_;
    bool open_ = false;
    int picked_ = -1;
    bool loading_ = false;
    QTableWidget *list_ = nullptr;
    QPushButton *add_ = nullptr;
    QPushButton *remove_ = nullptr;
    QLabel *problem_ = nullptr;
    FieldRow after_{};
    FieldRow amount_{};
    QList<QWidget *> dateRow_;
    QDateEdit *date_ = nullptr;
    QButtonGroup *mode_ = nullptr;
    QList<QWidget *> widgets_; // all of it, to show or hide
    QList<QWidget *> editor_;  // what takes input for the row picked
    QWidget *marked_ = nullptr;
};

} // namespace 房贷计算
