// The real libQuenster.so through its C interface, as the program loads it:
// its pane calculates through the program's voice, and one built again
// starts afresh.
#include "support/PaneLibrary.h"
#include "support/QtPrinters.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class QuensterLibraryTest : public PaneLibraryTest {
protected:
    QuensterLibraryTest() : PaneLibraryTest(TESSARO_QUENSTER_LIBRARY) {}
};

TEST_F(QuensterLibraryTest, CalculatesAloudAndIsBuiltAgainAfresh)
{
    ASSERT_NE(init(handleOf(panel)), 0);
    ASSERT_NE(named<QLineEdit>("结果"), nullptr);
    click("7 × 6 =");
    EXPECT_EQ(named<QLineEdit>("结果")->text(), "42");
    EXPECT_EQ(voice.played.mid(0, 4), (QStringList{"7.wav", "乘.wav", "6.wav", "等于.wav"}))
        << "through the program's voice hung on the panel";

    ASSERT_NE(unInit(), 0);
    ASSERT_NE(init(handleOf(panel)), 0);
    EXPECT_EQ(named<QLineEdit>("结果")->text(), "0") << "a fresh pane";
}

} // namespace
