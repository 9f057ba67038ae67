#pragma once
// The panes' look, taken from the window they sit in: the panel's colour
// shows through, the window's font family, blue accents like the window's
// headings, keys coloured by their role.
class QFrame;
class QLabel;
class QString;
class QWidget;

namespace panekit {

// Fills the pane with the panel's colour and styles every key, display box
// and list inside it.
void applyLook(QWidget *pane);

// A white box with a thin blue frame that holds a pane's display lines.
QFrame *makeDisplayBox(QWidget *parent);

// A bold blue heading, as over a pane's list.
QLabel *makeHeading(const QString &name, const QString &text, QWidget *parent);

// A short bold blue mark that tells something is held ("M" for the memory).
QLabel *makeMark(const QString &name, const QString &text, const QString &accessibleName, const QString &toolTip,
                 QWidget *parent);

} // namespace panekit
