// libQuenster: the standard calculator pane the program loads into its
// panel 普通计算. Init(window id of the panel) builds it there; UnInit takes
// it down.
#include "QuensterPane.h"
#include "kit/PaneLibrary.h"

QWidget *panekit::buildPane(QWidget *panel)
{
    auto *pane = new 普通计算::QuensterPane(panel);
    pane->setFocus(); // the program opens on this panel: typing goes to it
    return pane;
}
