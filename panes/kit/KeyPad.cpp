/*
 * Builds a grid of push buttons from a KeyEntry table and turns both clicks and keyboard keys into
 * one pressed(caption) signal. Each button carries its role name in the "keyRole" property, which
 * the style sheet in Look.cpp selects on. A key event reaches a button through pressFor:
 * captionFor looks up a caption in the binding tables, and key() finds the button whose text
 * matches it. The caption is therefore a key's identity, and a binding's caption must equal the
 * table's caption character for character: minus binds to "−", not "-". keepsKey lets a focused
 * widget hold on to keys it needs for itself.
 */
#include "KeyPad.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace panekit {

namespace {

// How long, in milliseconds, a key stays drawn down after a keyboard press.
constexpr int kFlashMs = 90;
constexpr int kSpacing = 5;

// These strings must match the keyRole selectors in Look.cpp's sheet; "function" has no rule of
// its own there, so those keys get the plain QPushButton style. The final return is reached only
// for a value outside the enumerators.
const char *roleName(KeyRole role)
{
    switch (role) {
    case KeyRole::Digit: return "digit";
    case KeyRole::Function: return "function";
    case KeyRole::Operator: return "operator";
    case KeyRole::Equals: return "equals";
    case KeyRole::Memory: return "memory";
    }
    return "";
}

// Typed as KeyboardModifiers so that table entries compare directly with the masked modifiers in
// captionFor.
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

// key                 held   pane key
const KeyBinding kCommon[] = {
    {Qt::Key_0,         kNone, u"0"},
    {Qt::Key_1,         kNone, u"1"},
    {Qt::Key_2,         kNone, u"2"},
    {Qt::Key_3,         kNone, u"3"},
    {Qt::Key_4,         kNone, u"4"},
    {Qt::Key_5,         kNone, u"5"},
    {Qt::Key_6,         kNone, u"6"},
    {Qt::Key_7,         kNone, u"7"},
    {Qt::Key_8,         kNone, u"8"},
    {Qt::Key_9,         kNone, u"9"},
    {Qt::Key_Period,    kNone, u"."},
    {Qt::Key_Comma,     kNone, u"."}, // the keypad's point in some layouts
    {Qt::Key_Plus,      kNone, u"+"},
    {Qt::Key_Minus,     kNone, u"−"},
    {Qt::Key_Asterisk,  kNone, u"×"},
    {Qt::Key_Slash,     kNone, u"÷"},
    {Qt::Key_Equal,     kNone, u"="},
    {Qt::Key_Return,    kNone, u"="},
    {Qt::Key_Enter,     kNone, u"="},
    {Qt::Key_Percent,   kNone, u"%"},
    {Qt::Key_Backspace, kNone, u"⌫"},
    {Qt::Key_Escape,    kNone, u"C"},
    {Qt::Key_Delete,    kNone, u"CE"},
};

// ± and the memory keys of the calculator panes; a pane's own binding of
// one of these keys comes first.
const KeyBinding kSignAndMemory[] = {
    {Qt::Key_F9, kNone, u"±"},
    {Qt::Key_L,  kCtrl, u"MC"},
    {Qt::Key_R,  kCtrl, u"MR"},
    {Qt::Key_M,  kCtrl, u"MS"},
    {Qt::Key_P,  kCtrl, u"M+"},
    {Qt::Key_Q,  kCtrl, u"M−"},
};

} // namespace

// Only the span is stored, not the table, so the KeyEntry array must outlive the pad.
KeyPad::KeyPad(const QString &arrayName, std::span<const KeyEntry> keys, QWidget *parent)
    : QWidget(parent), keys_(keys)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(kSpacing);
    for (const KeyEntry &entry : keys_) {
        const QString caption = QString::fromUtf16(entry.caption);
        auto *button = new QPushButton(caption, this);
        // The index is taken before the append, so the first key of a pad named "keys" is
        // "keys(0)".
        button->setObjectName(QStringLiteral("%1(%2)").arg(arrayName).arg(buttons_.size()));
        button->setAccessibleName(caption);
        button->setProperty("keyRole", QString::fromLatin1(roleName(entry.role)));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // In a dialog, an auto-default button that has focus would take Enter, which is bound to
        // "=".
        button->setAutoDefault(false);
        grid->addWidget(button, entry.row, entry.column, entry.rowSpan, entry.columnSpan);
        // The caption is captured by value, so the signal carries the table's caption even if the
        // button's text is changed later.
        connect(button, &QPushButton::clicked, this, [this, caption] { emit pressed(caption); });
        buttons_ << button;
    }
}

// A linear search on the buttons' current text; with duplicate captions the first key in table
// order wins, and nullptr means no key shows this caption.
QPushButton *KeyPad::key(const QString &caption) const
{
    for (QPushButton *button : buttons_)
        if (button->text() == caption)
            return button;
    return nullptr;
}

// Searches the table rather than the buttons, comparing against a view of the null-terminated
// char16_t caption.
const KeyEntry *KeyPad::entry(const QString &caption) const
{
    for (const KeyEntry &key : keys_)
        if (caption == QStringView(key.caption))
            return &key;
    return nullptr;
}

void KeyPad::flash(const QString &caption)
{
    QPushButton *button = key(caption);
    if (!button)
        return;
    // setDown only draws the key pressed and does not emit clicked. The timer's context is the
    // button, so if the button is deleted first the release never runs.
    button->setDown(true);
    QTimer::singleShot(kFlashMs, button, [button] { button->setDown(false); });
}

bool KeyPad::pressFor(const QKeyEvent &e, std::span<const KeyBinding> paneKeys)
{
    // The common table is tried first, so a pane cannot rebind a common key. Pane keys come before
    // the sign and memory table, so a pane's binding of F9 or Ctrl+L wins. Ctrl+M matches nothing
    // common, so without a pane binding it gives "MS".
    QString caption = captionFor(e, commonKeys());
    if (caption.isEmpty())
        caption = captionFor(e, paneKeys);
    if (caption.isEmpty())
        caption = captionFor(e, kSignAndMemory);
    // A binding whose caption is not on this pad, such as MS on a pad without memory keys, returns
    // false so the event is not consumed.
    if (!key(caption))
        return false;
    flash(caption);
    emit pressed(caption);
    return true;
}

std::span<const KeyBinding> commonKeys()
{
    return kCommon;
}

QString captionFor(const QKeyEvent &e, std::span<const KeyBinding> bindings)
{
    // Shift and the keypad flag are masked out. Shift+8 sending Key_Asterisk and keypad digits
    // therefore match entries with kNone, while Ctrl+5 matches nothing here.
    const Qt::KeyboardModifiers held = e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    for (const KeyBinding &b : bindings)
        if (b.key == e.key() && b.modifiers == held)
            return QString::fromUtf16(b.caption);
    return {};
}

bool keepsKey(const QObject *widget, const QKeyEvent &e)
{
    // Keys for moving around are kept by any widget.
    switch (e.key()) {
    case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_PageUp:
    case Qt::Key_PageDown: case Qt::Key_Home: case Qt::Key_End: case Qt::Key_Tab: case Qt::Key_Backtab:
        return true;
    default:
        break;
    }
    // Ctrl+C is kept only when a line edit has selected text; otherwise it passes on to the
    // calculator.
    const auto *line = qobject_cast<const QLineEdit *>(widget);
    if (line && line->hasSelectedText() && e.matches(QKeySequence::Copy))
        return true;
    // Space is kept only by a push button.
    return qobject_cast<const QPushButton *>(widget) && e.key() == Qt::Key_Space;
}

} // namespace panekit
