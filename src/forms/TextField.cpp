/*
 * Turns Qt key events into key codes and character codes for onKeyDown and onKeyPress, which can
 * drop or replace a character before QLineEdit inserts it; committed input-method text goes
 * through onKeyPress one unit at a time. Three flags shape focus: gotFocus after a focusing press,
 * no lost/got focus around popups and other windows, no drag after that press. A validator drops
 * halves of surrogate pairs.
 */
#include "forms/TextField.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QValidator>

namespace forms {

namespace {

struct KeyCode {
    int qtKey;
    int code;
};

// Keys whose code is not their ASCII letter or digit.
constexpr KeyCode kKeyCodes[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},      {Qt::Key_Backtab, 9},   {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},   {Qt::Key_Control, 17},  {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},    {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},  {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},     {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},     {Qt::Key_Up, 38},      {Qt::Key_Right, 39},    {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},  {Qt::Key_Semicolon, 186}, {Qt::Key_Equal, 187},
    {Qt::Key_Comma, 188},   {Qt::Key_Minus, 189},  {Qt::Key_Period, 190},  {Qt::Key_Slash, 191},
    {Qt::Key_QuoteLeft, 192}, {Qt::Key_BracketLeft, 219}, {Qt::Key_Backslash, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_Apostrophe, 222},
};

// Keypad keys have codes of their own.
constexpr KeyCode kKeypadCodes[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107}, {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Slash, 111},
};

// The field stays the window's focus while a popup menu is open or another
// window is active: coming back is no new entry into the field.
bool keepsFocus(Qt::FocusReason reason)
{
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}

// QLineEdit cuts text at its maximum length by UTF-16 units, which can leave
// the first half of a surrogate pair; this takes such halves out again.
class WholeCharacters : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &text, int &caret) const override
    {
        // After a removal i stays put, because the next unit has moved into place i.
        for (qsizetype i = 0; i < text.size();) {
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                i += 2;
            } else if (text[i].isSurrogate()) {
                text.remove(i, 1);
                // The caret moves left only when the removed unit lay before it.
                if (caret > i)
                    --caret;
            } else {
                ++i;
            }
        }
        // Always acceptable because the text has already been repaired in place.
        return Acceptable;
    }
};

} // namespace

TextField::TextField(QWidget *parent) : QLineEdit(parent)
{
    // Parented to the field, so Qt deletes it with the field.
    setValidator(new WholeCharacters(this));
}

int TextField::keyCodeOf(const QKeyEvent &e)
{
    const int key = e.key();
    if (e.modifiers() & Qt::KeypadModifier) {
        // Keypad digits run from 96: keypad 3 gives 99.
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return 96 + (key - Qt::Key_0);
        // Other keypad keys not listed fall through to the ordinary tables.
        for (auto k : kKeypadCodes)
            if (k.qtKey == key)
                return k.code;
    }
    // Qt's values for these keys equal their ASCII codes.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    for (auto k : kKeyCodes)
        if (k.qtKey == key)
            return k.code;
    return 0;
}

int TextField::charCodeOf(const QKeyEvent &e)
{
    const int key = e.key();
    switch (key) {
    case Qt::Key_Delete:
        return 0;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    const auto mods = e.modifiers();
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    const QString text = e.text();
    // Other Ctrl combinations make no character.
    if (text.isEmpty() || (mods & Qt::ControlModifier))
        return 0;
    return text.at(0).unicode();
}

void TextField::keyPressEvent(QKeyEvent *e)
{
    // Runs for every key, whether or not it makes a character.
    if (onKeyDown)
        onKeyDown(keyCodeOf(*e), e->modifiers());
    const int original = charCodeOf(*e);
    if (original == 0 || !onKeyPress) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    int code = original;
    onKeyPress(code);
    // Accepted, so a dropped key neither reaches the field nor travels on to the parent.
    if (code == 0) {
        e->accept();
        return;
    }
    // Unchanged, the original event goes on with its modifiers.
    if (code == original) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // The handler changed the character: the field takes the new one.
    QKeyEvent changed(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(code)));
    QLineEdit::keyPressEvent(&changed);
}

void TextField::inputMethodEvent(QInputMethodEvent *e)
{
    // Text committed by an input method is typed character by character.
    if (!onKeyPress || e->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    QString kept;
    for (QChar c : e->commitString()) {
        int code = c.unicode();
        // Committing "12" with a handler that zeroes '2' inserts only "1".
        onKeyPress(code);
        if (code != 0)
            kept += QChar(code);
    }
    // The preedit, attributes and replacement range are kept; only the committed text changes.
    QInputMethodEvent filtered(e->preeditString(), e->attributes());
    filtered.setCommitString(kept, e->replacementStart(), e->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void TextField::focusInEvent(QFocusEvent *e)
{
    // Coming back from a popup or another window leaves caret and selection alone and fires no
    // gotFocus.
    if (focusKept_ && keepsFocus(e->reason())) {
        focusKept_ = false;
        QLineEdit::focusInEvent(e);
        return;
    }
    focusKept_ = false;
    // Entering a field keeps its caret where it was; Qt would select all on Tab.
    const int caret = cursorPosition();
    QLineEdit::focusInEvent(e);
    deselect();
    setCursorPosition(caret);
    if (e->reason() == Qt::MouseFocusReason) {
        // Deferred to mousePressEvent, so the press has placed the caret before gotFocus runs.
        focusPendingFromMouse_ = true;
        return;
    }
    if (onGotFocus)
        onGotFocus();
}

void TextField::focusOutEvent(QFocusEvent *e)
{
    // Cleared so that a later press does not fire gotFocus.
    focusPendingFromMouse_ = false;
    QLineEdit::focusOutEvent(e);
    // Read by the next focusInEvent to tell a return from a new entry.
    focusKept_ = keepsFocus(e->reason());
    if (!focusKept_ && onLostFocus)
        onLostFocus();
}

void TextField::mousePressEvent(QMouseEvent *e)
{
    QLineEdit::mousePressEvent(e);
    if (!focusPendingFromMouse_)
        return;
    focusPendingFromMouse_ = false;
    // Moves until release are ignored, so drag selection cannot replace a selection made in
    // onGotFocus.
    ignoreDrag_ = true;
    if (onGotFocus)
        onGotFocus();
}

void TextField::mouseMoveEvent(QMouseEvent *e)
{
    if (!ignoreDrag_)
        QLineEdit::mouseMoveEvent(e);
}

void TextField::mouseReleaseEvent(QMouseEvent *e)
{
    ignoreDrag_ = false;
    QLineEdit::mouseReleaseEvent(e);
    // A click needs the left button released inside the field.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick)
        onClick();
}

} // namespace forms
