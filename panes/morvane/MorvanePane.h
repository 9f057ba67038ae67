#pragma once
// The mortgage calculator's pane, built inside the host panel it is given:
// the form on the left (type, how the amount is given, amounts, rates, term,
// a prepayment), both methods' figures on the right (ResultsView), and under
// them the chosen method's schedule (ScheduleView). A problem with a field
// shows beside that field; nothing typed is lost.
#include "MortgageCalc.h"
#include "kit/PaneVoice.h"

#include <QWidget>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;

namespace panekit {
class ReadAloudToggle;
} // namespace panekit

namespace 房贷计算 {

class ResultsView;
class ScheduleView;

// No Q_OBJECT: moc cannot write the module's Chinese namespace name, and the
// pane declares no signals or slots of its own.
class MorvanePane : public QWidget {
public:
    explicit MorvanePane(QWidget *panel);

    // 计算: both methods' figures and the chosen schedule, or the first
    // problem beside its field (the figures shown stay as they were). A note
    // on the figures (a prepayment beyond what is owed) shows like a problem.
    void workOut();

    QLineEdit *field(Field f) const { return fields_[size_t(f)]; }
    Request request() const;
    ScheduleView *schedule() const { return schedule_; }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QWidget *makeInputs();
    void addField(QGridLayout *grid, Field f);
    void addProblemLabel(QGridLayout *grid, int row, Field f);
    QWidget *makeTerm();
    void addPrepayment(QGridLayout *grid);
    QHBoxLayout *makePrepayModes(QWidget *box);
    QHBoxLayout *makeButtons(QWidget *box);
    void setDefaults();
    void enablePrepayment(bool on);
    void applyLoanKind();
    void setRowShown(Field f, bool shown);
    void setDerived(Field f, bool derived);
    void refreshDerived();
    void markProblem(const Problem &p);
    void showProblem(const Problem &p);
    void clearProblem(Field f);
    void changeTermUnit(TermUnit unit);
    void stepShare(int steps);
    void speakKey(const QLineEdit &field, const QKeyEvent &e);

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
    panekit::ReadAloudToggle *reading_ = nullptr;
    ResultsView *results_ = nullptr;
    ScheduleView *schedule_ = nullptr;
};

} // namespace 房贷计算
