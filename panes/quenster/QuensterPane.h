#pragma once
// The standard calculator's pane: the display (expression and result), the
// memory keys, the keys, the "朗读" toggle and the history, built inside the
// host panel it is given. The keyboard works too: digits, operators, Enter,
// Backspace, Escape (C), Delete (CE), Ctrl+C copies the result, Ctrl+V
// pastes a number or an expression.
#include "Calculator.h"
#include "kit/CalculatorPane.h"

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

    void pasteText(const QString &text);
    void recallHistory(int row);

    const Calculator &calculator() const { return calc_; }

protected:
    void press(const panekit::KeyEntry &key) override;
    QString valueText() const override;
    bool handleKey(const QKeyEvent &e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QLayout *makeStatusRow();
    QLayout *makeHistory();
    void refresh();

    Calculator calc_;
    panekit::KeyPad *memoryKeys_ = nullptr;
    panekit::ReadAloudToggle *reading_ = nullptr;
    QLabel *memoryMark_ = nullptr;
    panekit::Tape *history_ = nullptr;
    int calculationsShown_ = 0;
};

} // namespace 普通计算
