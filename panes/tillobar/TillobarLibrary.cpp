// libTillobar: the accounting calculator pane the program loads into its
// panel 财会计算. Init(window id of the panel) builds it there; UnInit takes
// it down.
#include "TillobarPane.h"
#include "kit/PaneSlot.h"

#include <cstdint>

namespace {

QWidget *buildPane(QWidget *panel)
{
    return new 财会计算::TillobarPane(panel);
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
