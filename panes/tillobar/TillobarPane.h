#pragma once
// The accounting calculator's pane: the display (amount and capital form),
// the item count, memory and grand total marks, the decimal-places and
// rounding selectors, the tax rate, the keys and the tape, built inside the
// host panel it is given. The keyboard works too: digits, operators, Enter,
// Backspace, Escape (C), Delete (CE), Ctrl+C copies the amount shown.
#include "DeskCalculator.h"
#include "kit/PaneVoice.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

namespace panekit {
class DisplayLine;
class KeyPad;
class ReadAloudToggle;
class Tape;
} // namespace panekit

namespace 财会计算 {

// No Q_OBJECT: moc cannot write the module's Chinese namespace name, and the
// pane declares no signals or slots of its own.
class TillobarPane : public QWidget {
public:
    explicit TillobarPane(QWidget *panel);

    // A key by its caption ("7", "×", "税后", "读大写"), as a click on it does.
    void pressKey(const QString &caption);
    void copyAmount();
    void copyCapital();
    void copyTape();

    const DeskCalculator &calculator() const { return calc_; }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QWidget *makeDisplay();
    QLayout *makeStatusRow();
    QLayout *makeSettingsRow();
    QLayout *makeTape();
    QPushButton *makeButton(const QString &name, const QString &caption, const QString &toolTip);
    void applyFormat();
    bool handleKey(const QKeyEvent &e);
    void refresh();
    void showTape();

    DeskCalculator calc_;
    panekit::PaneVoice voice_;
    panekit::DisplayLine *result_ = nullptr;
    panekit::DisplayLine *capital_ = nullptr;
    QLineEdit *items_ = nullptr;
    QLabel *memoryMark_ = nullptr;
    QLabel *grandTotalMark_ = nullptr;
    panekit::ReadAloudToggle *reading_ = nullptr;
    QComboBox *places_ = nullptr;
    QComboBox *rounding_ = nullptr;
    QLineEdit *taxRate_ = nullptr;
    panekit::KeyPad *keys_ = nullptr;
    panekit::Tape *tape_ = nullptr;
    qint64 tapeLinesShown_ = 0;
};

} // namespace 财会计算
