#pragma once
// The standard calculator's pane: the display (expression and result), the
// memory keys, the keys, the "朗读" toggle and the history, built inside the
// host panel it is given. The keyboard works too: digits, operators, Enter,
// Backspace, Escape (C), Delete (CE), Ctrl+C copies the result, Ctrl+V
// pastes a number or an expression.
#include "Calculator.h"
#include "kit/PaneVoice.h"

#include <QWidget>

class QLabel;
class QLayout;

namespace panekit {
class DisplayLine;
class KeyPad;
class ReadAloudToggle;
class Tape;
} // namespace panekit

namespace 普通计算 {

// No Q_OBJECT: moc cannot write the module's Chinese namespace name, and the
// pane declares no signals or slots of its own.
class QuensterPane : public QWidget {
public:
    explicit QuensterPane(QWidget *panel);

    // A key by its caption ("7", "×", "M+"), as a click on it does.
    void pressKey(const QString &caption);
    void copyResult();
    void pasteText(const QString &text);
    void recallHistory(int row);

    const Calculator &calculator() const { return calc_; }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QWidget *makeDisplay();
    QLayout *makeStatusRow();
    QLayout *makeHistory();
    bool handleKey(const QKeyEvent &e);
    void refresh();

    Calculator calc_;
    panekit::PaneVoice voice_;
    panekit::DisplayLine *expression_ = nullptr;
    panekit::DisplayLine *result_ = nullptr;
    panekit::KeyPad *memoryKeys_ = nullptr;
    panekit::KeyPad *keys_ = nullptr;
    panekit::ReadAloudToggle *reading_ = nullptr;
    QLabel *memoryMark_ = nullptr;
    panekit::Tape *history_ = nullptr;
    int calculationsShown_ = 0;
};

} // namespace 普通计算
