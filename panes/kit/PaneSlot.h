#pragma once
// What a pane library's Init and UnInit do. Init gets the native window id
// of a host panel of this process, builds the pane inside it and keeps it
// filling the panel; UnInit takes the pane down again.
#include <QPointer>
#include <QWidget>
#include <cstdint>

namespace panekit {

// The child widget of this process whose native window id is windowHandle
// (the id cut to 32 bits), or nullptr: no such widget, a top-level window, no
// application, or not the application's thread.
QWidget *findPanel(int32_t windowHandle);

class PaneSlot {
public:
    // Builds a pane as a child of the panel.
    using Builder = QWidget *(*)(QWidget *panel);

    explicit PaneSlot(Builder build) : build_(build) {}

    // 1 when the pane stands in the panel (built now or before), 0 when the
    // handle names no panel or the pane already stands in another one.
    int32_t init(int32_t windowHandle);
    // 1 when a pane was taken down, 0 when there was none.
    int32_t unInit();

private:
    Builder build_;
    QPointer<QWidget> pane_; // gone with its panel, too
};

} // namespace panekit
