#pragma once
// The schedule under the pane's figures: the choice of method, 复制 and
// 导出CSV, and the chosen method's schedule as a table (明细) and as a chart
// (图示).
#include "MortgageCalc.h"

#include <QWidget>
#include <optional>

class QButtonGroup;
class QHBoxLayout;
class QPushButton;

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
    // The table and the chart show this method's schedule.
    void showMethod(Method method);
    Method method() const;
    // The schedule shown, header first, as tab-separated lines on the clipboard.
    void copySchedule();
    // Asks where to save the schedule shown, then writes it as CSV.
    void exportSchedule();
    // Writes the schedule shown to path: UTF-8 CSV with a header row; false,
    // after saying why, when it cannot.
    bool writeCsv(const QString &path);

private:
    QHBoxLayout *makeTools();
    QWidget *makeViews();

    QButtonGroup *method_ = nullptr;
    QPushButton *copy_ = nullptr;
    QPushButton *export_ = nullptr;
    ScheduleTable *table_ = nullptr;
    ScheduleChart *chart_ = nullptr;
    std::optional<Result> result_;
    QString exportFolder_;
};

} // namespace 房贷计算
