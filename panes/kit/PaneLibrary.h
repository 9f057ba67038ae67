#pragma once
// A pane library's C interface, the same for every pane: Init(window id of a
// host panel) builds the pane in that panel, UnInit takes it down again (the
// rules are PaneSlot's). A library defines only buildPane; PaneLibrary.cpp,
// compiled into each library (tessaro_pane_library), exports the rest.
#include <QWidget>

namespace panekit {

// This library's pane, built as a child of the panel.
QWidget *buildPane(QWidget *panel);

} // namespace panekit
