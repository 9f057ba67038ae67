// libQuenster: the standard calculator pane the program loads into its
// panel 普通计算. Init(window id of the panel) builds it there; UnInit takes
// it down.
#include "QuensterPane.h"
#include "kit/PaneSlot.h"

#include <cstdint>

namespace {

QWidget *buildPane(QWidget *panel)
{
    auto *pane = new 普通计算::QuensterPane(panel);
    pane->setFocus(); // the program opens on this panel: typing goes to it
    return pane;
}

// The one pane this library draws; the C interface cannot carry it.
panekit::PaneSlot slot(buildPane);

} // namespace

extern "C" {

Q_DECL_EXPORT int32_t Init(int32_t windowHandle)
{
    return slot.init(windowHandle);
}

Q_DECL_EXPORT int32_t UnInit(void)
{
    return slot.unInit();
}

} // extern "C"
