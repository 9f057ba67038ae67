#pragma once
// The schedule under the pane's figures: the choice of method, 复制 and
// 导出CSV, and the chosen method's schedule as a table (明细), as a chart
// (图示) and by year (年度汇总). 复制 and 导出CSV take the view in front; the
// chart's figures are the monthly table's.
#include "MortgageCalc.h"

#include <QWidget>
#include <optional>

class QButtonGroup;
class QHBoxLayout;
class QPushButton;
class QTabWidget;

namespace 房贷计算 {

class ScheduleChart;
class ScheduleTable;

// No Q_OBJECT: moc cannot write the module's Chinese namespace name, and the
// view declares no signals or slots of its own.
class ScheduleView : public QWidget {
public:
    explicit ScheduleView(QWidget *parent);

    // Both methods' schedules from a calculation; the chosen one shows.
    void showSchedules(const Result &result);
    // The tables and the chart show this method's schedule.
    void showMethod(Method method);
    Method method() const;
    // The table in front (the monthly one behind the chart), header first,
    // as tab-separated lines on the clipboard.
    void copySchedule();
    // Asks where to save the table in front, then writes it as CSV.
    void exportSchedule();
    // Writes the table in front to path: UTF-8 CSV with a header row; false,
    // after saying why, when it cannot.
    bool writeCsv(const QString &path);

private:
    QHBoxLayout *makeTools();
    QWidget *makeViews();
    const ScheduleTable *front() const;

    QButtonGroup *method_ = nullptr;
    QPushButton *copy_ = nullptr;
    QPushButton *export_ = nullptr;
    QTabWidget *views_ = nullptr;
    ScheduleTable *table_ = nullptr;
    ScheduleChart *chart_ = nullptr;
    ScheduleTable *years_ = nullptr;
    std::optional<Result> result_;
    QString exportFolder_;
};

} // namespace 房贷计算
