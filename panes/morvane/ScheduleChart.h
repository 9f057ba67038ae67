#pragma once
// The schedule drawn: each month's payment in two layers, in yuan on the
// left axis — principal below and interest above, or for a combined loan
// the commercial part below and the provident fund part above — and the
// principal still owed, in 万元 on the right axis, with a mark where each
// prepayment lowers it. A prepayment shows as that drop in what is owed,
// not as a payment, so the months around it keep their scale.
#include "LoanRepayment.h"

#include <QChartView>

class QAreaSeries;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace 房贷计算 {

class ScheduleChart : public QChartView {
public:
    ScheduleChart(const QString &name, const QString &accessibleName, QWidget *parent);
    ~ScheduleChart() override;

    void plot(const MethodResult &result);

private:
    void showMarks(bool shown);

    QAreaSeries *lower_;
    QAreaSeries *upper_;
    QLineSeries *lowerTop_;
    QLineSeries *upperBottom_;
    QLineSeries *upperTop_;
    QLineSeries *balance_;
    QScatterSeries *marks_; // in the chart only while there are prepayments
    QValueAxis *months_;
    QValueAxis *payments_;
    QValueAxis *owed_;
};

} // namespace 房贷计算
