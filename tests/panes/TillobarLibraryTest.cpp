// The real libTillobar.so, loaded into a test window through its C interface
// as the program loads it: built, used, taken down and built again.
#include "entry/PaneVoiceBridge.h"
#include "support/QtPrinters.h"
#include "support/RecordingVoice.h"

#include <QLibrary>
#include <QLineEdit>
#include <QPushButton>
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

class TillobarLibraryTest : public testing::Test {
protected:
    TillobarLibraryTest() : library(QStringLiteral(TESSARO_TILLOBAR_LIBRARY)), bridge(voice, dir.path(), nullptr)
    {
        window.resize(695, 567);
        panel->setGeometry(130, 74, 553, 483);
        bridge.hangOn(panel);
        window.show();
        init = reinterpret_cast<Init>(library.resolve("Init"));
        unInit = reinterpret_cast<UnInit>(library.resolve("UnInit"));
    }
    ~TillobarLibraryTest() override
    {
        if (unInit)
            unInit();
    }

    QList<QWidget *> builtIn(QWidget *w) const { return w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly); }
    template <class T> T *named(const QString &accessibleName) const
    {
        for (T *w : panel->findChildren<T *>())
            if (w->accessibleName() == accessibleName)
                return w;
        return nullptr;
    }
    void click(const QStringList &captions)
    {
        for (const QString &caption : captions) {
            ASSERT_NE(named<QPushButton>(caption), nullptr) << caption.toStdString();
            QTest::mouseClick(named<QPushButton>(caption), Qt::LeftButton);
        }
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

TEST_F(TillobarLibraryTest, BuildsTearsDownAndBuildsAgain)
{
    ASSERT_TRUE(init && unInit) << library.errorString().toStdString();

    ASSERT_NE(init(handleOf(panel)), 0);
    ASSERT_EQ(builtIn(panel).size(), 1);
    QWidget *pane = builtIn(panel).front();
    EXPECT_EQ(pane->geometry(), panel->rect());
    EXPECT_TRUE(pane->isVisible());
    ASSERT_NE(named<QLineEdit>("结果"), nullptr);
    ASSERT_NE(named<QLineEdit>("人民币大写"), nullptr);

    click({"3", "2", "5", "+", ".", "0", "4", "="});
    EXPECT_EQ(named<QLineEdit>("结果")->text(), "325.04");
    EXPECT_EQ(named<QLineEdit>("人民币大写")->text(), "叁佰贰拾伍元零肆分");
    EXPECT_EQ(voice.played.mid(0, 4), (QStringList{"3.wav", "2.wav", "5.wav", "加.wav"}))
        << "through the program's voice hung on the panel";

    panel->resize(600, 520);
    EXPECT_EQ(pane->geometry(), QRect(0, 0, 600, 520)) << "the pane follows its panel";

    EXPECT_NE(init(handleOf(panel)), 0);
    EXPECT_EQ(builtIn(panel).size(), 1) << "a second Init builds nothing more";

    EXPECT_NE(unInit(), 0);
    EXPECT_TRUE(builtIn(panel).isEmpty());
    EXPECT_EQ(unInit(), 0) << "a second UnInit finds nothing to do";

    ASSERT_NE(init(handleOf(panel)), 0);
    ASSERT_EQ(builtIn(panel).size(), 1);
    EXPECT_EQ(named<QLineEdit>("结果")->text(), "0") << "a fresh pane";
    EXPECT_EQ(builtIn(panel).front()->geometry(), panel->rect());
}

TEST_F(TillobarLibraryTest, DrawsNothingForWhatIsNotAPanelOfThisProcess)
{
    ASSERT_TRUE(init && unInit) << library.errorString().toStdString();
    EXPECT_EQ(unInit(), 0) << "UnInit before any Init";
    EXPECT_EQ(init(0), 0);
    EXPECT_EQ(init(0x7ffffff0), 0);
    EXPECT_EQ(init(handleOf(&window)), 0);
    EXPECT_TRUE(builtIn(panel).isEmpty());
    EXPECT_EQ(builtIn(&window).size(), 2);

    ASSERT_NE(init(handleOf(panel)), 0);
    EXPECT_EQ(init(handleOf(elsewhere)), 0) << "the pane stands in one panel only";
    EXPECT_TRUE(builtIn(elsewhere).isEmpty());
}

} // namespace
