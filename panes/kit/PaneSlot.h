#pragma once
// What a pane library's Init and UnInit do. Init gets the native window id
// of a host panel of this process, builds the pane inside it and keeps it
// filling the panel; UnInit takes the pane down again.
//
// The window opens faster when only what it shows first is built before it
// does: a pane whose panel lies under another one while the window is not
// yet on screen is built on the event loop right after the window's first
// paint, before any click can bring the panel forward.
#include <QPointer>
#include <QWidget>
#include <cstdint>

namespace panekit {

// The child widget of this process whose native window id is windowHandle
// (the id cut to 32 bits), or nullptr: no such widget, a top-level window, no
// application, or not the application's thread.
QWidget *findPanel(int32_t windowHandle);

// Whether a sibling stacked above the panel covers all of it.
bool isCovered(const QWidget *panel);

class PaneSlot {
public:
    // Builds a pane as a child of the panel.
    using Builder = QWidget *(*)(QWidget *panel);

    explicit PaneSlot(Builder builder) : build_(builder) {}

    // 1 when the pane stands in the panel (built now, before, or waiting for
    // the window's first paint), 0 when the handle names no panel or the
    // pane already stands in another one.
    int32_t init(int32_t windowHandle);
    // 1 when a pane was taken down (or its waiting build called off), 0 when
    // there was none.
    int32_t unInit();

private:
    void build(QWidget *panel);

    Builder build_;
    QPointer<QWidget> pane_;     // gone with its panel, too
    QPointer<QObject> waiting_;  // child of the panel while its pane waits for the first paint
};

} // namespace panekit
