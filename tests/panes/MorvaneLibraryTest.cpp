// The real libMorvane.so through its C interface, as the program loads it:
// its pane computes a loan and its schedule through the program's voice, and
// one built again starts afresh.
#include "support/PaneLibrary.h"
#include "support/QtPrinters.h"

#include <QLineEdit>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

class MorvaneLibraryTest : public PaneLibraryTest {
protected:
    MorvaneLibraryTest() : PaneLibraryTest(TESSARO_MORVANE_LIBRARY) {}
};

TEST_F(MorvaneLibraryTest, ComputesAloudAndIsBuiltAgainAfresh)
{
    ASSERT_NE(init(handleOf(panel)), 0);
    QLineEdit *amount = named<QLineEdit>("贷款总额");
    ASSERT_NE(amount, nullptr);
    QTest::keyClicks(amount, "1000000");
    click("计算");
    EXPECT_EQ(named<QLineEdit>("等额本息月供")->text(), "5307.27");
    EXPECT_EQ(named<QLineEdit>("等额本金总利息")->text(), "737041.67");
    EXPECT_EQ(named<QTableView>("还款计划")->model()->rowCount(), 360);
    EXPECT_EQ(voice.played.mid(0, 2), (QStringList{"1.wav", "0.wav"})) << "through the program's voice on the panel";

    ASSERT_NE(unInit(), 0);
    ASSERT_NE(init(handleOf(panel)), 0);
    EXPECT_EQ(named<QLineEdit>("等额本息月供")->text(), "") << "a fresh pane";
    EXPECT_EQ(named<QLineEdit>("商业贷款利率")->text(), "4.9");
}

} // namespace
