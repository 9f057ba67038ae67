// libTillobar: the accounting calculator pane the program loads into its
// panel 财会计算. Init(window id of the panel) builds it there; UnInit takes
// it down.
#include "TillobarPane.h"
#include "kit/PaneLibrary.h"

QWidget *panekit::buildPane(QWidget *panel)
{
    return new 财会计算::TillobarPane(panel);
}
