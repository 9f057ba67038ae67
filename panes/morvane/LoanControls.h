#pragma once
// Builders for the controls that the pane's form, prepayment plan, figures
// and schedule all use, each named the pane's way: the object name says what
// the control is and what it belongs to ("Option_Loan_年"), the accessible
// name is its caption.
#include "Repayment.h"

#include <QString>

class QButtonGroup;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace 房贷计算 {

// A caption from one of the pane's tables.
QString text(const char16_t *s);

// 等额本息 or 等额本金.
QString methodName(Method m);

// "贷款总额：", right-aligned before its control.
QLabel *caption(const QString &name, QWidget *parent);

// The unit after the field named `of`.
QLabel *unitLabel(const QString &unit, const QString &of, QWidget *parent);

// An option of `group` under the id given.
QRadioButton *option(const QString &caption, QButtonGroup *group, int id, QWidget *parent);

// A small button of the pane's tools (复制, 添加 …).
QPushButton *toolButton(const QString &name, const QString &caption, const QString &tip, QWidget *parent);

// A field on a new row of the grid: caption, field and unit; under them, on
// a row of its own, the field's problem, hidden until there is one.
struct FieldRow {
    QLabel *caption;
    QLineEdit *edit;
    QLabel *unit;
    QLabel *problem;
};
FieldRow addFieldRow(QGridLayout *grid, const QString &name, const QString &unit);

// The problem label of the field named `of`, hidden, across the grid's row.
QLabel *addProblemLabel(QGridLayout *grid, int row, const QString &of);

// Styles a widget again after a dynamic property its style sheet reads changed.
void repolish(QWidget *w);

} // namespace 房贷计算
