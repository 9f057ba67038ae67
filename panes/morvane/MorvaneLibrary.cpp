// libMorvane: the mortgage calculator pane the program loads into its panel
// 房贷计算. Init(window id of the panel) builds it there; UnInit takes it down.
#include "MorvanePane.h"
#include "kit/PaneLibrary.h"

QWidget *panekit::buildPane(QWidget *panel)
{
    return new 房贷计算::MorvanePane(panel);
}
