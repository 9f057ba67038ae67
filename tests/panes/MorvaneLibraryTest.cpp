// The real libMorvane.so, loaded into a test window through its C interface
// as the program loads it: built, used, taken down and built again.
#include "entry/PaneVoiceBridge.h"
#include "support/QtPrinters.h"
#include "support/RecordingVoice.h"

#include <QLibrary>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Init = int32_t (*)(int32_t);
using UnInit = int32_t (*)();

int32_t handleOf(QWidget *w)
{
    return int32_t(uint32_t(w->winId()));
}

class MorvaneLibraryTest : public testing::Test {
protected:
    MorvaneLibraryTest() : library(QStringLiteral(TESSARO_MORVANE_LIBRARY)), bridge(voice, dir.path(), nullptr)
    {
        window.resize(695, 567);
        panel->setGeometry(130, 74, 553, 483);
        bridge.hangOn(panel);
        window.show();
        init = reinterpret_cast<Init>(library.resolve("Init"));
        unInit = reinterpret_cast<UnInit>(library.resolve("UnInit"));
    }
    ~MorvaneLibraryTest() override
    {
        if (unInit)
            unInit();
    }

    QList<QWidget *> builtIn(QWidget *w) const { return w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly); }
    template <class T> T *named(const char *accessibleName) const
    {
        for (T *w : panel->findChildren<T *>())
            if (w->accessibleName() == QString::fromUtf8(accessibleName))
                return w;
        return nullptr;
    }

    QLibrary library;
    QTemporaryDir dir;
    RecordingVoice voice;
    PaneVoiceBridge bridge;
    QWidget window;
    QWidget *panel = new QWidget(&window);
    QWidget *elsewhere = new QWidget(&window);
    Init init = nullptr;
    UnInit unInit = nullptr;
};

TEST_F(MorvaneLibraryTest, BuildsComputesTearsDownAndBuildsAgain)
{
    ASSERT_TRUE(init && unInit) << library.errorString().toStdString();

    ASSERT_NE(init(handleOf(panel)), 0);
    ASSERT_EQ(builtIn(panel).size(), 1);
    QWidget *pane = builtIn(panel).front();
    EXPECT_EQ(pane->geometry(), panel->rect());
    EXPECT_TRUE(pane->isVisible());

    QLineEdit *amount = named<QLineEdit>("贷款总额");
    ASSERT_NE(amount, nullptr);
    QTest::keyClicks(amount, "1000000");
    QTest::mouseClick(named<QPushButton>("计算"), Qt::LeftButton);
    EXPECT_EQ(named<QLineEdit>("等额本息月供")->text(), "5307.27");
    EXPECT_EQ(named<QLineEdit>("等额本金总利息")->text(), "737041.67");
    EXPECT_EQ(named<QTableView>("还款计划")->model()->rowCount(), 360);
    EXPECT_EQ(voice.played.mid(0, 2), (QStringList{"1.wav", "0.wav"})) << "through the program's voice on the panel";

    panel->resize(600, 520);
    EXPECT_EQ(pane->geometry(), QRect(0, 0, 600, 520)) << "the pane follows its panel";

    EXPECT_NE(init(handleOf(panel)), 0);
    EXPECT_EQ(builtIn(panel).size(), 1) << "a second Init builds nothing more";

    EXPECT_NE(unInit(), 0);
    EXPECT_TRUE(builtIn(panel).isEmpty());
    EXPECT_EQ(unInit(), 0) << "a second UnInit finds nothing to do";

    ASSERT_NE(init(handleOf(panel)), 0);
    ASSERT_EQ(builtIn(panel).size(), 1);
    EXPECT_EQ(named<QLineEdit>("等额本息月供")->text(), "") << "a fresh pane";
    EXPECT_EQ(named<QLineEdit>("商业贷款利率")->text(), "4.9");
}

TEST_F(MorvaneLibraryTest, DrawsNothingForWhatIsNotAPanelOfThisProcess)
{
    ASSERT_TRUE(init && unInit) << library.errorString().toStdString();
    EXPECT_EQ(unInit(), 0) << "UnInit before any Init";
    EXPECT_EQ(init(0), 0);
    EXPECT_EQ(init(0x7ffffff0), 0);
    EXPECT_EQ(init(handleOf(&window)), 0);
    EXPECT_TRUE(builtIn(panel).isEmpty());

    ASSERT_NE(init(handleOf(panel)), 0);
    EXPECT_EQ(init(handleOf(elsewhere)), 0) << "the pane stands in one panel only";
    EXPECT_TRUE(builtIn(elsewhere).isEmpty());
}

} // namespace
