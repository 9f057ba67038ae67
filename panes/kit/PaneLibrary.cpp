#include "kit/PaneLibrary.h"
#include "kit/PaneSlot.h"

#include <cstdint>

namespace {

// The one pane this library draws; the C interface cannot carry it.
panekit::PaneSlot slot(panekit::buildPane);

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
