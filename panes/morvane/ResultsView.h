#pragma once
// Both methods' figures side by side, each method in a box under its name:
// the payment, the interest and the total, and after a calculation with a
// prepayment what it changed. Each figure is a read-only field named by its
// method and caption ("等额本息月供").
#include "MortgageCalc.h"

#include <QWidget>

class QGridLayout;
class QLineEdit;

namespace 房贷计算 {

// No Q_OBJECT: moc cannot write the module's Chinese namespace name, and the
// view declares no signals or slots of its own.
class ResultsView : public QWidget {
public:
    explicit ResultsView(QWidget *parent);

    // The figures of a calculation; the prepayment's show only when it had one.
    void showFigures(const Result &result, bool prepaid);

private:
    QWidget *makeBox(Method method);
    void addFigure(QGridLayout *grid, int row, int figure);

    QList<std::pair<int, QLineEdit *>> figures_; // figure table index, its field
    QList<QWidget *> prepayFigures_;             // caption, field and unit of the prepayment's figures
};

} // namespace 房贷计算
