// What every pane library does through its C interface, a row a library: it
// builds its pane filling the panel named, follows the panel, builds once,
// takes the pane down and builds it again, and draws into nothing else.
// Each library's own pane, used, is in panes/<Pane>LibraryTest.cpp.
#include "support/PaneLibrary.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct Library {
    friend void PrintTo(const Library &l, std::ostream *os) { *os << l.name; }
    const char *name;
    const char *fileName;
};

const Library kLibraries[] = {
    {"Quenster", TESSARO_QUENSTER_LIBRARY},
    {"Tillobar", TESSARO_TILLOBAR_LIBRARY},
    {"Morvane", TESSARO_MORVANE_LIBRARY},
};

class EveryPaneLibrary : public PaneLibraryTest, public testing::WithParamInterface<Library> {
protected:
    EveryPaneLibrary() : PaneLibraryTest(GetParam().fileName) {}
};

TEST_P(EveryPaneLibrary, BuildsTearsDownAndBuildsAgain)
{
    ASSERT_NE(init(handleOf(panel)), 0);
    ASSERT_EQ(builtIn(panel).size(), 1);
    QWidget *pane = builtIn(panel).front();
    EXPECT_EQ(pane->geometry(), panel->rect());
    EXPECT_TRUE(pane->isVisible());

    panel->resize(600, 520);
    EXPECT_EQ(pane->geometry(), QRect(0, 0, 600, 520)) << "the pane follows its panel";

    EXPECT_NE(init(handleOf(panel)), 0);
    EXPECT_EQ(builtIn(panel).size(), 1) << "a second Init builds nothing more";

    EXPECT_NE(unInit(), 0);
    EXPECT_TRUE(builtIn(panel).isEmpty());
    EXPECT_EQ(unInit(), 0) << "a second UnInit finds nothing to do";

    ASSERT_NE(init(handleOf(panel)), 0);
    ASSERT_EQ(builtIn(panel).size(), 1);
    EXPECT_EQ(builtIn(panel).front()->geometry(), panel->rect());
}

TEST_P(EveryPaneLibrary, DrawsNothingForWhatIsNotAPanelOfThisProcess)
{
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

INSTANTIATE_TEST_SUITE_P(PaneLibraries, EveryPaneLibrary, testing::ValuesIn(kLibraries),
                         [](const auto &test) { return std::string(test.param.name); });

} // namespace
