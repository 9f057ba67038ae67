// Native windows among stacked controls: a control asked for its window
// takes the controls over it along, and a control brought forward over a
// native one gets a window too; nothing else gets one.
#include "forms/Stacking.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// As the program's window: a frame under the panels, three panels at one
// spot (the last on top), and a tab beside them.
class StackingTest : public testing::Test {
protected:
    StackingTest()
    {
        QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings); // as the program
        window.resize(700, 600);
        for (auto [w, name] : {std::pair{frame, "frame"}, {lowest, "lowest"}, {middle, "middle"}, {top, "top"}, {tab, "tab"}})
            w->setObjectName(QString::fromLatin1(name));
        frame->setGeometry(120, 64, 573, 503);
        for (QWidget *panel : {lowest, middle, top})
            panel->setGeometry(130, 74, 553, 483);
        tab->setGeometry(7, 74, 120, 40);
    }
    static bool isNative(const QWidget *w) { return w->internalWinId() != 0; }

    QWidget window;
    QWidget *frame = new QWidget(&window);
    QWidget *lowest = new QWidget(&window);
    QWidget *middle = new QWidget(&window);
    QWidget *top = new QWidget(&window);
    QWidget *tab = new QWidget(&window);
};

TEST_F(StackingTest, AControlsWindowTakesTheControlsOverItAlong)
{
    const WId id = forms::nativeWindow(middle);
    EXPECT_NE(id, 0u);
    EXPECT_EQ(id, middle->winId());
    EXPECT_TRUE(isNative(top)) << "over it";
    EXPECT_FALSE(isNative(lowest)) << "under it, hidden by it anyway";
    EXPECT_FALSE(isNative(frame));
    EXPECT_FALSE(isNative(tab)) << "beside it";

    forms::nativeWindow(lowest);
    EXPECT_TRUE(isNative(lowest));
    EXPECT_FALSE(isNative(frame));
}

TEST_F(StackingTest, AControlBroughtOverANativeOneGetsAWindowToo)
{
    forms::nativeWindow(top);
    ASSERT_FALSE(isNative(lowest));
    forms::bringToFront(lowest);
    EXPECT_TRUE(isNative(lowest));
    EXPECT_EQ(window.children().last(), lowest);

    forms::bringToFront(tab);
    EXPECT_FALSE(isNative(tab)) << "no native control overlaps it";
    EXPECT_EQ(window.children().last(), tab);
}

TEST_F(StackingTest, WithoutNativeControlsBringingForwardOnlyRestacks)
{
    forms::bringToFront(lowest);
    EXPECT_EQ(window.children().last(), lowest);
    for (const QWidget *w : {frame, lowest, middle, top, tab})
        EXPECT_FALSE(isNative(w)) << w->objectName().toStdString();
}

TEST_F(StackingTest, AWindowOfItsOwnIsJustItsId)
{
    EXPECT_EQ(forms::nativeWindow(&window), window.winId());
    for (const QWidget *w : {frame, lowest, middle, top, tab})
        EXPECT_FALSE(isNative(w)) << w->objectName().toStdString();
}

} // namespace
