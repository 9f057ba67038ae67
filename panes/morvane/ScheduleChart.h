#pragma once
// The schedule drawn: each month's payment split into principal (below) and
// interest (above), in yuan on the left axis, and the principal still owed,
// in 万元 on the right axis. A prepayment shows as the drop in what is owed,
// not as a payment, so the months around it keep their scale.
#include "Repayment.h"

#include <QChartView>

class QAreaSeries;
class QLineSeries;
class QValueAxis;

namespace 房贷计算 {

class ScheduleChart : public QChartView {
public:
    ScheduleChart(const QString &name, const QString &accessibleName, QWidget *parent);

    void plot(const QList<Row> &rows);

private:
    QLineSeries *principalTop_;
    QLineSeries *interestBottom_;
    QLineSeries *interestTop_;
    QLineSeries *balance_;
    QValueAxis *months_;
    QValueAxis *payments_;
    QValueAxis *owed_;
};

} // namespace 房贷计算
