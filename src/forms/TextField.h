#pragma once
// A single-line text field with the key and focus events the calculators are
// written against:
//  - a key press arrives as keyDown(key code) and then, when the key makes a
//    character, keyPress(character code); keyPress may set the code to 0 to
//    throw the key away before the field sees it. Delete makes no character;
//    Ctrl+letter makes the control code (Ctrl+C = 3, Ctrl+V = 22, ...).
//  - gotFocus fires after a focusing mouse press has placed the caret, so a
//    selection made there survives the click; entering by Tab selects nothing.
//  - leaving for a popup menu or another window and coming back fires
//    neither lostFocus nor gotFocus and keeps the selection.
//  - click fires after a mouse click has been handled by the field.
//  - a locked field is read-only but still takes focus and key events.
//  - a character outside the basic plane (two UTF-16 units) is kept whole or
//    not at all: where the maximum length leaves room for only its first
//    unit, typed, pasted or set text leaves it out.
#include <QLineEdit>
#include <functional>

namespace forms {

class TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextField(QWidget *parent = nullptr);

    void setLocked(bool locked) { setReadOnly(locked); }
    bool isLocked() const { return isReadOnly(); }

    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    std::function<void()> onClick;
    std::function<void(int keyCode, Qt::KeyboardModifiers shift)> onKeyDown;
    std::function<void(int &keyAscii)> onKeyPress;

    // The key code of a key event (46 for Delete, 48-57 digits, 65-90 letters).
    static int keyCodeOf(const QKeyEvent &e);
    // The character code a key makes, or 0 when it makes none.
    static int charCodeOf(const QKeyEvent &e);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    bool focusPendingFromMouse_ = false;
    bool ignoreDrag_ = false;
    bool focusKept_ = false; // focus went to a popup or another window
};

} // namespace forms
