#pragma once
// The accounting calculator's pane: the display (amount and capital form),
// the item count, memory and grand total marks, the decimal-places and
// rounding selectors, the tax rate, the keys and the tape, built inside the
// host panel it is given. The keyboard works too: digits, operators, Enter,
// Backspace, Escape (C), Delete (CE), Ctrl+C copies the amount shown.
#include "DeskCalculator.h"
#include "kit/CalculatorPane.h"

class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

namespace panekit {
class ReadAloudToggle;
class Tape;
} // namespace panekit

namespace 财会计算 {

// No Q_OBJECT: moc cannot write the module's Chinese namespace name, and the
// pane declares no signals or slots of its own.
class TillobarPane : public panekit::CalculatorPane {
public:
    explicit TillobarPane(QWidget *panel);

    void copyCapital();
    void copyTape();

    const DeskCalculator &calculator() const { return calc_; }

protected:
    // A key ("7", "×", "税后", "读大写").
    void press(const panekit::KeyEntry &key) override;
    QString valueText() const override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QLayout *makeStatusRow();
    QLayout *makeSettingsRow();
    QLayout *makeTape();
    QPushButton *makeButton(const QString &name, const QString &caption, const QString &toolTip);
    void applyFormat();
    void refresh();
    void showTape();

    DeskCalculator calc_;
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
