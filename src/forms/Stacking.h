#pragma once
// Controls stacked over one another, some with a native window of their own.
// The old runtime gave every control a window; here a control gets one only
// when its handle is asked for (the pane libraries draw into their panels'
// windows). A native window covers its alien siblings whatever their order,
// so a control that lies over a native sibling must be native too. Qt keeps
// that by making every sibling of a native control native, two dozen X
// windows for the main window, several milliseconds before it shows; the
// program turns that off (Qt::AA_DontCreateNativeWidgetSiblings) and keeps
// the rule here for the controls that overlap.
#include <QWidget>

namespace forms {

// The control's native window id. The siblings stacked above it that overlap
// it become native with it and stay above it.
WId nativeWindow(QWidget *w);

// The control in front of its siblings; native first when a native sibling
// overlaps it.
void bringToFront(QWidget *w);

} // namespace forms
