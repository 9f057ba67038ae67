#pragma once
// The mortgage calculator's pane, built inside the host panel it is given:
// the form on the left (type, how the amount is given, amounts, rates,
// terms, the first payment's date, a plan of prepayments), scrolling when it
// is longer than the panel, with 计算 under it; both methods' figures on the
// right (ResultsView), and under them the chosen method's schedule
// (ScheduleView). A problem with a field shows beside that field, one with
// the plan beside its list; nothing typed is lost.
#include "MortgageCalc.h"
#include "kit/PaneVoice.h"

#include <QWidget>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace panekit {
class ReadAloudToggle;
} // namespace panekit

namespace 房贷计算 {

class PrepaymentPlan;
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
    QWidget *makeForm();
    void addField(QGridLayout *grid, Field f);
    void addTerms(QGridLayout *grid);
    void addRateNote(QGridLayout *grid);
    void addFirstPayment(QGridLayout *grid);
    void addPrepayment(QGridLayout *grid);
    void takeField(Field f, QLineEdit *edit, QLabel *problem);
    QHBoxLayout *makeButtons(QWidget *box);
    void setDefaults();
    void openPlan(bool open);
    void showInForm(QWidget *w);
    void datesChanged();
    void applyLoanKind();
    void setRowShown(Field f, bool shown);
    void setDerived(Field f, bool derived);
    void refreshDerived();
    void markProblem(const Problem &p);
    void showProblem(const Problem &p);
    void clearProblem(Field f);
    void clearProblems();
    void changeTermUnit(TermUnit unit);
    void showTermUnit(TermUnit unit);
    void stepShare(int steps);
    void speakKey(const QLineEdit &field, const QKeyEvent &e);

    panekit::PaneVoice voice_;
    QScrollArea *scroll_ = nullptr;
    QComboBox *type_ = nullptr;
    QComboBox *mode_ = nullptr;
    QComboBox *rates_ = nullptr;
    QList<QWidget *> ratesRow_;
    std::array<QLineEdit *, kFieldCount> fields_{};
    std::array<QList<QWidget *>, kFieldCount> rows_;  // caption, field and unit of each field
    std::array<QLabel *, kFieldCount> problems_{};
    std::array<QString, kFieldCount> typed_;          // what a field held before it showed a worked-out amount
    QList<QLabel *> termUnits_;                       // 年 or 月 after each term
    QButtonGroup *unit_ = nullptr;
    QCheckBox *dated_ = nullptr;
    QDateEdit *firstPayment_ = nullptr;
    QCheckBox *prepay_ = nullptr;
    PrepaymentPlan *plan_ = nullptr;
    panekit::ReadAloudToggle *reading_ = nullptr;
    ResultsView *results_ = nullptr;
    ScheduleView *schedule_ = nullptr;
};

} // namespace 房贷计算
