#pragma once
// The standard calculator's pane: the display (expression and result), the
// memory keys, the keys, the "朗读" and "千位分隔" toggles and the history,
// built inside the host panel it is given. The history lasts from run to
// run in the user's data folder. The keyboard works too: digits, operators,
// parentheses, ^, Enter, Backspace, Escape (C), Delete (CE), Ctrl+Z undoes,
// Ctrl+Shift+Z and Ctrl+Y redo, Ctrl+C copies the result (in the history, the
// line chosen), Ctrl+V pastes a number or an expression.
#include "Calculator.h"
#include "kit/CalculatorPane.h"
#include "kit/KeptLines.h"

#include <QTimer>

class QAction;
class QCheckBox;
class QLabel;
class QLayout;

namespace panekit {
class ReadAloudToggle;
class Tape;
} // namespace panekit

namespace 普通计算 {

// No Q_OBJECT: moc cannot write the module's Chinese namespace name, and the
// pane declares no signals or slots of its own.
class QuensterPane : public panekit::CalculatorPane {
public:
    explicit QuensterPane(QWidget *panel);
    ~QuensterPane() override;

    void pasteText(const QString &text);
    void recallHistory(int row);
    // "清除历史": the list and the file kept are emptied.
    void clearHistory();

    const Calculator &calculator() const { return calc_; }
    // The file the history is kept in.
    QString historyPath() const { return kept_.path(); }

protected:
    void press(const panekit::KeyEntry &key) override;
    QString valueText() const override;
    bool handleKey(const QKeyEvent &e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QLayout *makeStatusRow();
    QLayout *makeHistory();
    // What the display and the history show: with or without digit groups.
    QString shown(const QString &plain) const;
    void refresh();
    void showHistory();
    void loadHistory();
    void saveHistory();
    // Copies the chosen history line, "算式 = 结果"; false when none is chosen.
    bool copyHistoryLine();

    Calculator calc_;
    panekit::KeyPad *memoryKeys_ = nullptr;
    panekit::ReadAloudToggle *reading_ = nullptr;
    QCheckBox *grouping_ = nullptr;
    QLabel *memoryMark_ = nullptr;
    panekit::Tape *history_ = nullptr;
    QAction *copyLine_ = nullptr;
    int calculationsShown_ = 0;
    panekit::KeptLines kept_;
    // Saves the history once the display shows the key that added to it.
    QTimer save_;
};

} // namespace 普通计算
