// The real libQuenster.so through its C interface, as the program loads it:
// its pane calculates through the program's voice, and one built again
// starts afresh but for the history it kept.
#include "support/DataFolder.h"
#include "support/PaneLibrary.h"
#include "support/QtPrinters.h"

#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

class QuensterLibraryTest : public PaneLibraryTest {
protected:
    QuensterLibraryTest() : PaneLibraryTest(TESSARO_QUENSTER_LIBRARY) {}
    const DataFolder data;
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
    const QListWidget *history = named<QListWidget>("历史记录");
    ASSERT_EQ(history->count(), 1);
    EXPECT_EQ(history->item(0)->text(), "7 × 6 = 42") << "the history kept in the data folder";
}

} // namespace
