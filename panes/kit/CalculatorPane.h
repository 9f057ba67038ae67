#pragma once
// What a calculator pane is built on: the pane in its host panel, in the
// panes' look, with the program's voice; a display box of lines; key pads
// from tables; and the keyboard, wherever the focus is in the pane, pressing
// the key it stands for. A pane gives its key tables, its display lines and
// what a key does to its calculator.
#include "KeyPad.h"
#include "PaneVoice.h"

#include <QMargins>
#include <QRgb>
#include <QWidget>
#include <span>
#include <vector>

class QBoxLayout;
class QLayout;

namespace panekit {

class DisplayLine;

// A line of a pane's display.
struct LineEntry {
    const char16_t *name;           // the objectName
    const char16_t *accessibleName; // what a screen reader calls it
    int largestPixels, smallestPixels; // its font, shrinking to fit (DisplayLine)
    int height;
    QRgb textColor = 0; // 0: the look's
    const char16_t *toolTip = nullptr;
};

class CalculatorPane : public QWidget {
public:
    // A key of the pads by its caption ("7", "×", "M+"), as a click on it does.
    void pressKey(const QString &caption);
    // Ctrl+C: the value shown goes to the clipboard.
    void copyValue();

protected:
    // paneKeys: the keyboard keys of this pane beyond those of every pane
    // (KeyPad::pressFor).
    CalculatorPane(QWidget *panel, const QString &name, const QString &accessibleName,
                   std::span<const KeyBinding> paneKeys);

    // What a key of the pads does.
    virtual void press(const KeyEntry &key) = 0;
    // The value shown, as Ctrl+C copies it.
    virtual QString valueText() const = 0;
    // The keyboard: Ctrl+C, then the pads' keys. Whether the key was taken.
    // A pane with keys of its own takes them and leaves the rest to this.
    virtual bool handleKey(const QKeyEvent &e);

    // Adds the display to the column: a box ("显示") holding a line made from
    // each entry, top to bottom, within these margins.
    void addDisplay(QBoxLayout *column, std::span<const LineEntry> lines, const QMargins &margins);
    // The display line made from entry `row` of the table.
    DisplayLine *line(int row) const { return lines_[size_t(row)]; }
    // A pad of keys from the table; key i is named "<arrayName>(i)".
    KeyPad *makeKeyPad(const QString &arrayName, const QString &accessibleName, std::span<const KeyEntry> keys);
    // The pane's two columns: the calculator, which takes the width left, and
    // its list beside it.
    void setColumns(QLayout *calculator, QLayout *list);
    // The widget passes the calculator's keys on, but for those it keeps
    // (panekit::keepsKey).
    void passKeysOn(QWidget *widget);

    PaneVoice &voice() { return voice_; }

    void keyPressEvent(QKeyEvent *e) override;
    // A key pressed in a widget that passes keys on goes to handleKey. A
    // pane whose widgets keep more keys keeps them first.
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    PaneVoice voice_;
    std::span<const KeyBinding> paneKeys_;
    std::vector<DisplayLine *> lines_;
    std::vector<KeyPad *> pads_;
};

} // namespace panekit
