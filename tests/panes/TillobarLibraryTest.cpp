// The real libTillobar.so through its C interface, as the program loads it:
// its pane shows the capital form through the program's voice, and one built
// again starts afresh but for its tape, which it kept when it was taken down.
#include "support/DataFolder.h"
#include "support/PaneLibrary.h"
#include "support/QtPrinters.h"

#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

// The test's own data folder, made before the library's pane and gone after it.
struct OwnDataFolder {
    DataFolder data;
};

class TillobarLibraryTest : public OwnDataFolder, public PaneLibraryTest {
protected:
    TillobarLibraryTest() : PaneLibraryTest(TESSARO_TILLOBAR_LIBRARY) {}

    QStringList tapeLines() const
    {
        QStringList lines;
        if (auto *tape = named<QListWidget>(QStringLiteral("记录")))
            for (int i = 0; i < tape->count(); ++i)
                lines << tape->item(i)->text();
        return lines;
    }
};

TEST_F(TillobarLibraryTest, AddsInCapitalFormAloudAndIsBuiltAgainAfresh)
{
    ASSERT_NE(init(handleOf(panel)), 0);
    ASSERT_NE(named<QLineEdit>("结果"), nullptr);
    ASSERT_NE(named<QLineEdit>("人民币大写"), nullptr);
    click("325 + .04 =");
    EXPECT_EQ(named<QLineEdit>("结果")->text(), "325.04");
    EXPECT_EQ(named<QLineEdit>("人民币大写")->text(), "叁佰贰拾伍元零肆分");
    EXPECT_EQ(voice.played.mid(0, 4), (QStringList{"3.wav", "2.wav", "5.wav", "加.wav"}))
        << "through the program's voice hung on the panel";

    ASSERT_NE(unInit(), 0);
    ASSERT_NE(init(handleOf(panel)), 0);
    EXPECT_EQ(named<QLineEdit>("结果")->text(), "0") << "a fresh pane";
    EXPECT_EQ(tapeLines(), (QStringList{"325.00 +", "0.04", "= 325.04"}))
        << "the tape was kept as the pane was taken down, at once";
}

} // namespace
