#pragma once
// A pane's keys, laid out in a grid from a table, and the computer keyboard's
// keys that stand for them.
#include <QKeyEvent>
#include <QWidget>
#include <span>

class QPushButton;

namespace panekit {

// How a key looks (Look.h gives each role its colours).
enum class KeyRole { Digit, Function, Operator, Equals, Memory };

struct KeyEntry {
    const char16_t *caption; // on the key; also its accessible name
    const char16_t *sound;   // its recording, without ".wav"
    int code;                // what the key means to its pane
    int row, column;
    KeyRole role;
    int rowSpan = 1, columnSpan = 1;
};

// A keyboard key that stands for a pane key: key code, the modifiers among
// Ctrl, Alt and Meta that must be held (Shift and the keypad do not count),
// and the caption of the pane key.
struct KeyBinding {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char16_t *caption;
};

class KeyPad : public QWidget {
    Q_OBJECT
public:
    // Key i is named "<arrayName>(i)".
    KeyPad(const QString &arrayName, std::span<const KeyEntry> keys, QWidget *parent);

    QPushButton *key(const QString &caption) const;
    // The key with this caption, or nullptr.
    const KeyEntry *entry(const QString &caption) const;
    // Shows the key down for a moment, as when the keyboard pressed it.
    void flash(const QString &caption);
    // The key a keyboard key stands for among the common keys, then the
    // pane's own, then ± and the memory keys (F9, Ctrl+L/R/M/P/Q for MC, MR,
    // MS, M+, M−), if it is on this pad: shows it down and reports it
    // pressed, as a click does. Whether it was.
    bool pressFor(const QKeyEvent &e, std::span<const KeyBinding> paneKeys);

signals:
    void pressed(const QString &caption);

private:
    std::span<const KeyEntry> keys_;
    QList<QPushButton *> buttons_; // in the table's order
};

// Digits, point, + − × ÷ =, Enter, %, Backspace (⌫), Escape (C), Delete (CE).
std::span<const KeyBinding> commonKeys();

// The caption a key event stands for in the bindings, or an empty text.
QString captionFor(const QKeyEvent &e, std::span<const KeyBinding> bindings);

// Whether a pane's widget keeps a key for itself rather than pass it on to
// the calculator: moving (arrows, Page, Home, End, Tab), copying a selected
// text, Space on a button.
bool keepsKey(const QObject *widget, const QKeyEvent &e);

} // namespace panekit
