#pragma once
// Both methods' figures side by side, a row a figure under the methods'
// names: the first month's payment, the interest and the total, the last
// payment's date when the payments have dates, and after a calculation with
// prepayments what they changed. Each figure is a read-only field named by
// its method and caption ("等额本息月供").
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

    // The figures of a calculation; those of prepayments show only when it
    // had them, the dates only when the payments have dates.
    void showFigures(const Result &result, bool prepaid, bool dated);

private:
    void addRow(QGridLayout *grid, int row, int line);
    void addFigure(QGridLayout *grid, int row, int figure);
    void showLines(bool prepaid, bool dated);

    QList<std::pair<int, QLineEdit *>> figures_; // figure table index, its field
    QList<std::pair<int, QWidget *>> lines_;     // line table index, a widget of its row
};

} // namespace 房贷计算
