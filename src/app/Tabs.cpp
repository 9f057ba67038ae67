/*
 * Builds the column of ten tab pictures with their caption labels and switches the selected tab.
 * kTabs lists the tabs top to bottom and maps each row to the panel it opens; pictures_, captions_
 * and panels_ are all indexed by that panel number. SwitchTab reads the tab art from beside the
 * program on its first call, runs onShowing, gives the chosen tab the down picture and raises its
 * panel. TabPicture draws a frame and green bar over its picture when marked. SwitchTab marks a
 * tab only when the down picture could not be read.
 */
#include "app/Tabs.h"

#include "app/AppFolder.h"
#include "forms/Stacking.h"

#include <QPainter>

namespace 界面TAB {

namespace {

// index names the panel the tab opens, which is not its row; for example, the third row opens
// panel 7.
struct TabDesign {
    int index;
    const char *caption;
    int top;          // of Picture_Tab, twips
    int labelLeft;    // of Label_Tab inside the picture
    int labelTop;
};

// Top to bottom as the column shows them.
constexpr TabDesign kTabs[kTabCount] = {
    {0, "普通计算", 1110, 240, 210},
    {1, "财会计算", 1786, 270, 210},
    {7, "股票计算", 2462, 210, 225},
    {3, "房贷计算", 3138, 240, 225},
    {5, "购车计算", 3814, 210, 225},
    {6, "银行利息计算", 4490, 210, 225},
    {2, "购房能力评估计算", 5166, 210, 225},
    {8, "人品计算", 5842, 210, 225},
    {9, "寿命计算", 6518, 210, 210},
    {4, "身体质量指数计算", 7200, 210, 225},
};

constexpr int kTabLeft = 100, kTabWidth = 1800, kTabHeight = 600;
constexpr int kLabelWidth = 1485, kLabelHeight = 255;
constexpr unsigned kBackColor = 0x00FBFDFB;
constexpr unsigned kCaptionColor = 0x00000000; // the system's default text colour
// The highlight copies the selected look: a green bar inside a thin frame.
constexpr QColor kMarkerColor{0x3f, 0xae, 0x49};
constexpr QColor kFrameColor{0x9d, 0xbf, 0xdf};
constexpr QRect kMarkerBar{1, 1, 5, 38}; // pixels of the 120 by 40 tab

// Callers must pass an index that kTabs lists. Each of 0 to 9 appears there once, and any other
// index reaches Q_UNREACHABLE.
const TabDesign &designOf(int index)
{
    for (const auto &tab : kTabs)
        if (tab.index == index)
            return tab;
    Q_UNREACHABLE();
}

} // namespace

void TabPicture::setMarked(bool marked)
{
    marked_ = marked;
    update();
}

void TabPicture::paintEvent(QPaintEvent *e)
{
    // The base painting comes first, so the marker lies over the picture.
    forms::PictureBox::paintEvent(e);
    if (!marked_)
        return;
    QPainter painter(this);
    painter.setPen(kFrameColor);
    // The rectangle is shrunk by one pixel so the pen's right and bottom edges fall inside the
    // widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.fillRect(kMarkerBar, kMarkerColor);
}

QString TabColumn::captionOf(int index)
{
    return QString::fromUtf8(designOf(index).caption);
}

TabColumn::TabColumn(QWidget *window, const std::array<forms::PictureBox *, kTabCount> &panels, const QString &appDir)
    : panels_(panels), appDir_(appDir)
{
    const QPixmap designDown(QStringLiteral(":/art/Tab_Down.jpg"));
    const QPixmap designNormal(QStringLiteral(":/art/Tab_Normal.jpg"));
    for (const auto &tab : kTabs) {
        auto *picture = new TabPicture(window);
        picture->setObjectName(forms::arrayName(QStringLiteral("Picture_Tab"), tab.index));
        picture->setBackColor(forms::bgr(kBackColor));
        forms::place(picture, {kTabLeft, tab.top, kTabWidth, kTabHeight});
        // Tab 0 starts with the down look from the built-in art, so it looks selected before any
        // SwitchTab.
        picture->setPicture(tab.index == 0 ? designDown : designNormal);

        auto *label = forms::makeLabel(picture, forms::arrayName(QStringLiteral("Label_Tab"), tab.index),
                                       QString::fromUtf8(tab.caption),
                                       {tab.labelLeft, tab.labelTop, kLabelWidth, kLabelHeight}, kCaptionColor,
                                       Qt::AlignRight);
        label->setAccessibleName(label->text());
        picture->setAccessibleName(label->text());

        pictures_[tab.index] = picture;
        captions_[tab.index] = label;
    }
}

void TabColumn::readPictures()
{
    tabDown_ = forms::LoadPicture(besideProgram(appDir_, QStringLiteral("Res/Image/Tab_Down.jpg")));
    tabNormal_ = forms::LoadPicture(besideProgram(appDir_, QStringLiteral("Res/Image/Tab_Normal.jpg")));
    picturesRead_ = true;
}

// A picture that could not be read leaves the tab its back colour, so no
// other tab keeps the selected look of an earlier press.
void TabColumn::SwitchTab(int index)
{
    // The files beside the program are read at the first switch, not at construction.
    if (!picturesRead_)
        readPictures();
    if (onShowing)
        onShowing(index);
    currentTab_ = index;
    for (int i = 0; i < kTabCount; ++i) {
        const bool selected = i == currentTab_;
        pictures_[i]->setPicture(selected ? tabDown_ : tabNormal_);
        // The drawn marker stands in for the selected look only when the down picture is null.
        pictures_[i]->setMarked(selected && tabDown_.isNull());
        if (selected)
            forms::bringToFront(panels_[i]);
    }
}

} // namespace 界面TAB
