#pragma once
// The column of ten tabs. Pressing a tab marks it selected and brings its
// panel to the front; all ten panels stay where they are, stacked.
#include "forms/Controls.h"
#include "forms/PictureBox.h"

#include <array>

namespace 界面TAB {

constexpr int kTabCount = 10;

class TabColumn {
public:
    // panels[i] is the panel that tab i brings to the front. The tabs start
    // with their design pictures: tab 0 selected.
    TabColumn(QWidget *window, const std::array<forms::PictureBox *, kTabCount> &panels, const QString &appDir);

    forms::PictureBox *picture(int index) const { return pictures_[index]; }
    forms::Label *caption(int index) const { return captions_[index]; }
    static QString captionOf(int index);

    void SwitchTab(int index);

private:
    std::array<forms::PictureBox *, kTabCount> panels_;
    std::array<forms::PictureBox *, kTabCount> pictures_{};
    std::array<forms::Label *, kTabCount> captions_{};
    QString tabDown_;
    QString tabNormal_;
    int currentTab_ = 0;
};

} // namespace 界面TAB
