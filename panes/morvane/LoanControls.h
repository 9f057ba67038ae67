#pragma once
// Builders for the controls that the pane's form, figures and schedule all
// use, each named the pane's way: the object name says what the control is
// and what it belongs to ("Option_Loan_年"), the accessible name is its
// caption.
#include "Repayment.h"

#include <QString>

class QButtonGroup;
class QLabel;
class QRadioButton;
class QWidget;

namespace 房贷计算 {

// A caption from one of the pane's tables.
QString text(const char16_t *s);

// 等额本息 or 等额本金.
QString methodName(Method m);

// The unit after the field named `of`.
QLabel *unitLabel(const QString &unit, const QString &of, QWidget *parent);

// An option of `group` under the id given.
QRadioButton *option(const QString &caption, QButtonGroup *group, int id, QWidget *parent);

} // namespace 房贷计算
