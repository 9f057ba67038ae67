/*
 * Gives a pane its colours and styles through one palette change and one style sheet set on the
 * pane, which reaches every widget inside it. Keys are styled by the "keyRole" property that
 * KeyPad sets, and display boxes by the "paneBox" property that makeDisplayBox sets. A widget
 * therefore gets its look from its tag, not its class alone. Headings and marks carry their own
 * small sheets, so they keep their colour even outside a styled pane.
 */
#include "Look.h"

#include <QFrame>
#include <QLabel>
#include <QWidget>

namespace panekit {

namespace {

// The back colour of the window's panels, &H00FBFDFB&.
const QColor kPanelColor(0xFB, 0xFD, 0xFB);

// Blue of the window's headings (&H00D26C06&) and of its frames (&H00E3B849&).
const char *const kStyle = R"(
QPushButton {
    border: 1px solid #b4cfe6; border-radius: 3px; padding: 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #eef4fa);
    color: #1a1a1a; font-size: 14px;
}
QPushButton:hover { border-color: #49b8e3; }
QPushButton:pressed { background: #cfe3f5; }
QPushButton:focus { border-color: #066cd2; }
QPushButton:disabled { color: #a8b4c0; }
QPushButton[keyRole="digit"] { font-size: 18px; background: #ffffff; }
QPushButton[keyRole="digit"]:pressed { background: #cfe3f5; }
QPushButton[keyRole="operator"] { font-size: 19px; color: #066cd2; background: #eef5fc; }
QPushButton[keyRole="operator"]:pressed { background: #cfe3f5; }
QPushButton[keyRole="equals"] {
    font-size: 20px; color: #ffffff; border-color: #0a5fb4;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2f8ce0, stop:1 #066cd2);
}
QPushButton[keyRole="equals"]:pressed { background: #0a5fb4; }
QPushButton[keyRole="memory"] { font-size: 12px; color: #066cd2; background: transparent; border-color: transparent; }
QPushButton[keyRole="memory"]:hover { border-color: #b4cfe6; }
QPushButton[keyRole="memory"]:pressed { background: #cfe3f5; }
QPushButton[keyRole="memory"]:disabled { color: #b8c4d0; }
QFrame[paneBox="display"] { background: #ffffff; border: 1px solid #49b8e3; border-radius: 3px; }
QFrame[paneBox="display"] QLineEdit { background: transparent; border: none; color: #1a1a1a; }
QListWidget { background: #ffffff; border: 1px solid #b4cfe6; color: #1a1a1a; }
QListWidget::item { padding: 3px 2px; border-bottom: 1px dotted #d6e4f0; }
QListWidget::item:selected { background: #dcebf8; color: #1a1a1a; }
)";

} // namespace

// Without auto-fill, a child widget does not paint its palette's Window colour, and the host panel
// would show through instead. setStyleSheet replaces any sheet already on the pane.
void applyLook(QWidget *pane)
{
    QPalette p = pane->palette();
    p.setColor(QPalette::Window, kPanelColor);
    pane->setPalette(p);
    pane->setAutoFillBackground(true);
    pane->setStyleSheet(QString::fromLatin1(kStyle));
}

// The box itself is only tagged; the frame and the borderless line edits inside it come from
// applyLook's sheet, so a box outside a styled pane stays plain.
QFrame *makeDisplayBox(QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setProperty("paneBox", QStringLiteral("display"));
    return box;
}

// The <b> markup makes QLabel treat the text as rich text; the colour comes from the label's own
// sheet.
QLabel *makeHeading(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("<b>%1</b>").arg(text), parent);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("color: #066cd2;"));
    return label;
}

// The visible text is a short mark such as "M", so the accessible name and tooltip are given
// separately to say what it means.
QLabel *makeMark(const QString &name, const QString &text, const QString &accessibleName, const QString &toolTip,
                 QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAccessibleName(accessibleName);
    label->setToolTip(toolTip);
    label->setStyleSheet(QStringLiteral("color: #066cd2; font-weight: bold;"));
    return label;
}

} // namespace panekit
