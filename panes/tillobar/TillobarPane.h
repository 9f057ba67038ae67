#pragma once
// The accounting calculator's pane: the display (amount and capital form),
// the item count, memory and grand total marks, the decimal-places and
// rounding selectors, the tax rate, the keys and the tape, built inside the
// host panel it is given. The keyboard works too: digits, operators, Enter,
// Backspace, Escape (C), Delete (CE), Ctrl+C copies the amount shown, Ctrl+V
// pastes one, ↑ and ↓ step while checking. The tape is kept between runs,
// and can be emptied, saved as text and printed.
#include "DeskCalculator.h"
#include "kit/CalculatorPane.h"
#include "kit/KeptLines.h"

#include <QTimer>

class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QMenu;
class QPrinter;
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
    ~TillobarPane() override;

    void copyCapital();
    void copyTape();
    // A number from the clipboard into the entry (DeskCalculator::paste).
    void pasteValue();
    void clearTape();
    // Asks where to save the tape, and before replacing a file, then writes it there.
    void saveTape();
    // Writes the tape to path as UTF-8 text; false, after saying why, when it cannot.
    bool writeTape(const QString &path);
    // Asks for a printer, then prints the tape on it.
    void printTape();
    // Prints the tape on printer; false, after saying so, when it cannot.
    bool printTapeOn(QPrinter &printer);

    const DeskCalculator &calculator() const { return calc_; }

protected:
    // A key ("7", "×", "税后", "读大写").
    void press(const panekit::KeyEntry &key) override;
    QString valueText() const override;
    bool handleKey(const QKeyEvent &e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QLayout *makeStatusRow();
    QLayout *makeSettingsRow();
    QLayout *makeTape();
    QPushButton *makeButton(const QString &name, const QString &caption, const QString &toolTip);
    void makeDisplayMenu();
    bool stepsWithArrow(const QKeyEvent &e);
    void applyFormat();
    void refresh();
    void showTape();
    void keepTape();
    bool confirmReplace(const QString &fileName);
    void tell(const QString &text);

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
    QMenu *displayMenu_ = nullptr;
    qint64 tapeLinesShown_ = 0;
    panekit::KeptLines kept_;
    QTimer keepSoon_; // the tape is written a moment after it changes, and when the pane goes
    QString saveFolder_;
};

} // namespace 财会计算
