#pragma once
// The column of ten tabs. Pressing a tab marks it selected and brings its
// panel to the front; all ten panels stay where they are, stacked.
#include "forms/Controls.h"
#include "forms/PictureBox.h"

#include <array>
#include <functional>

namespace 界面TAB {

constexpr int kTabCount = 10;

// A tab's picture box. When the picture of the selected look cannot be read,
// the selected tab is marked by a highlight drawn over whatever it shows.
class TabPicture : public forms::PictureBox {
public:
    using forms::PictureBox::PictureBox;

    void setMarked(bool marked);
    bool isMarked() const { return marked_; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    bool marked_ = false;
};

class TabColumn {
public:
    // panels[i] is the panel that tab i brings to the front. The tabs start
    // with their design pictures: tab 0 selected. The two picture files of
    // Res/Image are read at the first press, once.
    TabColumn(QWidget *window, const std::array<forms::PictureBox *, kTabCount> &panels, const QString &appDir);

    TabPicture *picture(int index) const { return pictures_[index]; }
    forms::Label *caption(int index) const { return captions_[index]; }
    static QString captionOf(int index);

    void SwitchTab(int index);

    // Runs when a press is about to bring tab index's panel to the front.
    std::function<void(int index)> onShowing;

private:
    void readPictures();

    std::array<forms::PictureBox *, kTabCount> panels_;
    std::array<TabPicture *, kTabCount> pictures_{};
    std::array<forms::Label *, kTabCount> captions_{};
    QString appDir_;
    QPixmap tabDown_;   // null when the file could not be read
    QPixmap tabNormal_;
    bool picturesRead_ = false;
    int currentTab_ = 0;
};

} // namespace 界面TAB
