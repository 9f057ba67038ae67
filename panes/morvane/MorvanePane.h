#pragma once
// The mortgage calculator's pane, built inside the host panel it is given:
// the loan on the left (type, how the amount is given, amounts, rates, term,
// a prepayment), both methods' figures on the right, and under them the
// chosen method's schedule as a table and as a chart. A problem with a field
// shows beside that field; nothing typed is lost.
#include "MortgageCalc.h"
#include "kit/PaneVoice.h"

#include <QWidget>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace panekit {
class ReadAloudToggle;
} // namespace panekit

namespace 房贷计算 {

class ScheduleChart;
class ScheduleModel;

// No Q_OBJECT: moc cannot write the module's Chinese namespace name, and the
// pane declares no signals or slots of its own.
class MorvanePane : public QWidget {
public:
    explicit MorvanePane(QWidget *panel);

    // 计算: both methods' figures and the chosen schedule, or the first
    // problem beside its field (the figures shown stay as they were). A note
    // on the figures (a prepayment beyond what is owed) shows like a problem.
    void workOut();
    // The table and the chart show this method's schedule.
    void showMethod(Method method);
    // The schedule shown, header first, as tab-separated lines on the clipboard.
    void copySchedule();
    // Asks where to save the schedule shown, then writes it as CSV.
    void exportSchedule();
    // Writes the schedule shown to path: UTF-8 CSV with a header row; false,
    // after saying why, when it cannot.
    bool writeCsv(const QString &path);

    QLineEdit *field(Field f) const { return fields_[size_t(f)]; }
    Request request() const;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QWidget *makeInputs();
    void addField(QGridLayout *grid, Field f);
    void addPrepayment(QGridLayout *grid);
    QWidget *makeTerm();
    QWidget *makeResults();
    QWidget *makeResultBox(Method method);
    QWidget *makeSchedule();
    void applyLoanKind();
    void setRowShown(Field f, bool shown);
    void setDerived(Field f, bool derived);
    void refreshDerived();
    void markProblem(const Problem &p);
    void showProblem(const Problem &p);
    void clearProblem(Field f);
    void showResult(const Result &r, bool prepaid);
    void changeTermUnit(TermUnit unit);
    void stepShare(int steps);
    void speakKey(const QLineEdit &field, const QKeyEvent &e);
    Method chosenMethod() const;

    panekit::PaneVoice voice_;
    QComboBox *type_ = nullptr;
    QComboBox *mode_ = nullptr;
    std::array<QLineEdit *, kFieldCount> fields_{};
    std::array<QList<QWidget *>, kFieldCount> rows_;  // caption, field and unit of each field
    std::array<QLabel *, kFieldCount> problems_{};
    std::array<QString, kFieldCount> typed_;          // what a field held before it showed a worked-out amount
    QButtonGroup *unit_ = nullptr;
    QCheckBox *prepay_ = nullptr;
    QButtonGroup *prepayMode_ = nullptr;
    QList<QWidget *> prepayInputs_;
    panekit::ReadAloudToggle *reading_ = nullptr;
    QList<std::pair<int, QLineEdit *>> figures_;      // result table index, its field
    QList<QWidget *> prepayFigures_;                  // caption, field and unit of the prepayment's figures
    QButtonGroup *method_ = nullptr;
    QPushButton *copy_ = nullptr;
    QPushButton *export_ = nullptr;
    ScheduleModel *model_ = nullptr;
    QTableView *table_ = nullptr;
    ScheduleChart *chart_ = nullptr;
    std::optional<Result> result_;
    QString exportFolder_;
};

} // namespace 房贷计算
