/*
 * Gives concrete calculator panes their shared plumbing: a display box of lines, key pads built
 * from tables, and keyboard routing. A click on a pad emits a caption that pressKey matches
 * against the pads, in the order they were made, and hands to the pane's press. A key typed on the
 * pane, or on any widget passed to passKeysOn, reaches handleKey, which tries Ctrl+C and then each
 * pad's keyboard bindings together with paneKeys_.
 */
#include "CalculatorPane.h"

#include "DisplayLine.h"
#include "Look.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace panekit {

namespace {

constexpr int kMargin = 10;
constexpr int kColumnGap = 10;

} // namespace

CalculatorPane::CalculatorPane(QWidget *panel, const QString &name, const QString &accessibleName,
                               std::span<const KeyBinding> paneKeys)
    : QWidget(panel), voice_(panel, this), paneKeys_(paneKeys)
{
    setObjectName(name);
    setAccessibleName(accessibleName);
    // StrongFocus lets the pane itself take focus, so keyPressEvent sees keys typed before any
    // child widget holds focus.
    setFocusPolicy(Qt::StrongFocus);
    applyLook(this);
}

void CalculatorPane::pressKey(const QString &caption)
{
    // The first pad that has the caption wins; a caption no pad knows is ignored.
    for (const KeyPad *pad : pads_) {
        if (const KeyEntry *entry = pad->entry(caption)) {
            press(*entry);
            return;
        }
    }
}

void CalculatorPane::copyValue()
{
    QGuiApplication::clipboard()->setText(valueText());
}

void CalculatorPane::addDisplay(QBoxLayout *column, std::span<const LineEntry> lines, const QMargins &margins)
{
    QFrame *box = makeDisplayBox(this);
    box->setAccessibleName(QStringLiteral("显示"));
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(margins);
    layout->setSpacing(0);
    for (const LineEntry &entry : lines) {
        auto *line = new DisplayLine(QString::fromUtf16(entry.name), QString::fromUtf16(entry.accessibleName),
                                     entry.largestPixels, entry.smallestPixels, box);
        if (entry.toolTip)
            line->setToolTip(QString::fromUtf16(entry.toolTip));
        if (entry.textColor) {
            QPalette p = line->palette();
            p.setColor(QPalette::Text, QColor(entry.textColor));
            line->setPalette(p);
        }
        line->setFixedHeight(entry.height);
        // Without the filter, a key typed while this line has focus would stay in the line edit
        // and never reach the calculator.
        passKeysOn(line);
        layout->addWidget(line);
        // lines_ grows in table order, so line(row) indexes rows; a second addDisplay call
        // continues the numbering after the first.
        lines_.push_back(line);
    }
    column->addWidget(box);
}

KeyPad *CalculatorPane::makeKeyPad(const QString &arrayName, const QString &accessibleName,
                                   std::span<const KeyEntry> keys)
{
    auto *pad = new KeyPad(arrayName, keys, this);
    pad->setAccessibleName(accessibleName);
    connect(pad, &KeyPad::pressed, this, &CalculatorPane::pressKey);
    // Only buttons that exist when the pad is made get the filter.
    for (QPushButton *button : pad->findChildren<QPushButton *>())
        passKeysOn(button);
    pads_.push_back(pad);
    return pad;
}

void CalculatorPane::setColumns(QLayout *calculator, QLayout *list)
{
    auto *columns = new QHBoxLayout(this);
    columns->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    columns->setSpacing(kColumnGap);
    columns->addLayout(calculator, 1);
    columns->addLayout(list);
}

void CalculatorPane::passKeysOn(QWidget *widget)
{
    widget->installEventFilter(this);
}

bool CalculatorPane::handleKey(const QKeyEvent &e)
{
    if (e.matches(QKeySequence::Copy)) {
        copyValue();
        return true;
    }
    // any_of stops at the first pad that takes the key, so a key bound on two pads presses only on
    // the earlier one.
    return std::any_of(pads_.begin(), pads_.end(), [&](KeyPad *pad) { return pad->pressFor(e, paneKeys_); });
}

void CalculatorPane::keyPressEvent(QKeyEvent *e)
{
    if (!handleKey(*e))
        QWidget::keyPressEvent(e);
}

// The keys, the display lines and the lists pass the calculator's keys on (a
// key shown down would take Escape for itself), but keep what they need:
// Space presses a key, a selection is copied, a list is moved through.
bool CalculatorPane::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const auto &key = static_cast<const QKeyEvent &>(*e);
    // Returning false leaves a key the widget keeps to that widget; returning true consumes the
    // event.
    return !keepsKey(watched, key) && handleKey(key);
}

} // namespace panekit
