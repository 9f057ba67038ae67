// The standard calculator's pane: names, keys, keyboard, clipboard, voice,
// digit groups, history kept between runs, undo, memory and layout inside a
// host panel of the window's size.
#include "quenster/QuensterPane.h"
#include "support/DataFolder.h"
#include "support/PaneWindow.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using 普通计算::QuensterPane;

namespace {

const char16_t *const kCaptions[] = {
    u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u".", u"+", u"−", u"×", u"÷", u"=", u"%",
    u"±", u"1/x", u"x²", u"√", u"C", u"CE", u"⌫", u"MC", u"MR", u"MS", u"M+", u"M−", u"(", u")", u"xʸ",
};

// Reads the list top to bottom, newest first as the pane shows it, so a whole history compares in
// one check.
QStringList linesOf(const QListWidget *list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

QByteArray contentsOf(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file reads as empty, so a file that never appears just fails the
    // comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Waits for the file at `path` to hold `expected`: the pane writes it once
// the event loop turns after a "=". Only a pane that never writes takes
// this long, even on a busy machine.
bool fileBecomes(const QString &path, const QByteArray &expected)
{
    // qWaitFor turns the event loop until the check holds or 30000 ms pass and returns whether it
    // held, so a prompt write passes at once.
    return QTest::qWaitFor([&] { return contentsOf(path) == expected; }, 30000);
}

// Each test with a data folder of its own, so no history is left from another.
class QuensterPaneTest : public testing::Test, protected DataFolder, public PaneWindow<QuensterPane> {
protected:
    QString expression() { return named<QLineEdit>("算式")->text(); }
    QString result() { return named<QLineEdit>("结果")->text(); }
    QListWidget *history() { return named<QListWidget>("历史记录"); }
    QCheckBox *reading() { return named<QCheckBox>("朗读"); }
    QCheckBox *grouping() { return named<QCheckBox>("千位分隔"); }
    // The copy action is expected first among the list's actions; value(0) yields null rather than
    // failing when there is none, so tests can check it.
    QAction *copyLine() { return history()->actions().value(0); }
    QString clipboard() { return QGuiApplication::clipboard()->text(); }
    bool keptBecomes(const QByteArray &expected) { return fileBecomes(pane->historyPath(), expected); }
    void clickLine(QListWidget *list, int row)
    {
        // Clicks the centre of the row's rectangle in the viewport, where a list takes mouse
        // events, so the pane reacts as to a user's click rather than to a row set in code.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
};

// The pane as the next run of the program builds it, on the same data folder.
struct NextRun : PaneWindow<QuensterPane> {
    QListWidget *history() { return named<QListWidget>("历史记录"); }
};

TEST_F(QuensterPaneTest, EveryControlHasItsAccessibleName)
{
    for (const char16_t *caption : kCaptions) {
        QPushButton *k = key(QString::fromUtf16(caption));
        ASSERT_NE(k, nullptr) << QString::fromUtf16(caption).toStdString();
        EXPECT_EQ(k->text(), QString::fromUtf16(caption));
    }
    ASSERT_NE(key("清除历史"), nullptr);
    EXPECT_EQ(key("清除历史")->text(), "清除历史");
    // Exactly 32 caption keys plus 清除历史, 33 buttons in all, so a stray or doubled button fails.
    EXPECT_EQ(pane->findChildren<QPushButton *>().size(), std::size(kCaptions) + 1) << "the keys and 清除历史";
    ASSERT_NE(grouping(), nullptr);
    EXPECT_EQ(grouping()->text(), "千位分隔");
    EXPECT_TRUE(grouping()->isChecked()) << "digits are grouped at first";
    ASSERT_NE(copyLine(), nullptr);
    EXPECT_EQ(copyLine()->text(), "复制");
    // With ActionsContextMenu the list's own actions, the copy action among them, make up its
    // right-click menu.
    EXPECT_EQ(history()->contextMenuPolicy(), Qt::ActionsContextMenu);
    for (const char *name : {"算式", "结果"}) {
        QLineEdit *line = named<QLineEdit>(name);
        ASSERT_NE(line, nullptr) << name;
        // Both display lines must be read-only; keystrokes reach the pane as keys, as the keyboard
        // test checks.
        EXPECT_TRUE(line->isReadOnly()) << name;
    }
    EXPECT_EQ(result(), "0");
    EXPECT_EQ(expression(), "");
    ASSERT_NE(reading(), nullptr);
    EXPECT_TRUE(reading()->isChecked()) << "results are read aloud at first";
    ASSERT_NE(history(), nullptr);
}

TEST_F(QuensterPaneTest, KeysShowTheExpressionAndTheResult)
{
    // The result shows 2, not 3, while × is pending: × binds before +, and 3 = then gives 1 + 6 =
    // 7.
    click("1 + 2 ×");
    EXPECT_EQ(expression(), "1 + 2 ×");
    EXPECT_EQ(result(), "2");
    click("3 =");
    EXPECT_EQ(expression(), "1 + 2 × 3 =");
    EXPECT_EQ(result(), "7");
    // 0.1 + 0.2 shows exactly 0.3, as exact arithmetic gives.
    click("0.1 + 0.2 =");
    EXPECT_EQ(result(), "0.3");
    click("5 ÷ 0 =");
    EXPECT_EQ(result(), "除数不能为零");
    // After the error, ⌫ takes back the divisor 0, so 4 = finishes 5 ÷ 4 = 1.25.
    click("⌫ 4 =");
    EXPECT_EQ(result(), "1.25");
}

TEST_F(QuensterPaneTest, TheKeyboardWorksWhereverTheFocusIsInThePane)
{
    const struct {
        const char *what;
        QWidget *target;
    } targets[] = {
        {"pane", pane},
        {"result line", named<QLineEdit>("结果")},
        {"expression line", named<QLineEdit>("算式")},
        {"history", history()},
        {"a key", key("7")},
        {"the toggle", reading()},
    };
    for (const auto &t : targets) {
        SCOPED_TRACE(t.what);
        QTest::keyClicks(t.target, "12+3*2");
        EXPECT_EQ(expression(), "12 + 3 ×");
        // Trace: "12+3*2" leaves the 2 still being typed, so the expression shows only "12 + 3 ×";
        // Return then gives 12 + 6 = 18.
        QTest::keyClick(t.target, Qt::Key_Return);
        EXPECT_EQ(result(), "18");
        QTest::keyClicks(t.target, "9/4");
        QTest::keyClick(t.target, Qt::Key_Backspace);
        QTest::keyClicks(t.target, "8-");
        // The 4 is taken back, so the − closes 9 ÷ 8 and shows 1.125.
        EXPECT_EQ(result(), "1.125");
        QTest::keyClick(t.target, Qt::Key_Escape);
        EXPECT_EQ(result(), "0");
        EXPECT_EQ(expression(), "");
        QTest::keyClicks(t.target, "5+7");
        // Delete clears only the entry 7, so 2= finishes 5 + 2 = 7; each pass ends with Escape so
        // the next target starts from 0.
        QTest::keyClick(t.target, Qt::Key_Delete);
        QTest::keyClicks(t.target, "2=");
        EXPECT_EQ(result(), "7");
        QTest::keyClick(t.target, Qt::Key_Escape);
    }
}

TEST_F(QuensterPaneTest, CtrlCCopiesTheResultAndCtrlVPastes)
{
    click("1 ÷ 3 =");
    QTest::keyClick(pane, Qt::Key_C, Qt::ControlModifier);
    // All 32 digits of the shown third go to the clipboard.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "0.33333333333333333333333333333333");

    QGuiApplication::clipboard()->setText("2 + 2 × 2 =");
    // Pasting into the history still reaches the pane; a pasted expression ending in = is worked
    // out with × first, 2 + 4 = 6.
    QTest::keyClick(history(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(result(), "6");
    QGuiApplication::clipboard()->setText("12.5");
    QTest::keyClick(pane, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(result(), "12.5");
    QGuiApplication::clipboard()->setText("hello");
    QTest::keyClick(pane, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(result(), "无效输入");
    QTest::keyClick(pane, Qt::Key_Plus);
    QTest::keyClick(pane, Qt::Key_1);
    QTest::keyClick(pane, Qt::Key_Enter);
    // The refused paste left 12.5 as the current number, so + 1 gives 13.5.
    EXPECT_EQ(result(), "13.5") << "the refused paste lost nothing";

    // A selection in a display line copies just the selection.
    QLineEdit *line = named<QLineEdit>("算式");
    // The expression line reads "12.5 + 1 =", so its first four characters are "12.5".
    line->setSelection(0, 4);
    QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "12.5");
}

TEST_F(QuensterPaneTest, EachKeyPlaysItsRecordingAndEqualsReadsTheResult)
{
    click("7 + 8 =");
    ASSERT_TRUE(readingDone());
    // The = reads the result 15 as 十 then 5.
    EXPECT_EQ(voice.played, (QStringList{"7.wav", "加.wav", "8.wav", "等于.wav", "十.wav", "5.wav"}));

    voice.played.clear();
    // MS comes before MR and MC because those keys are disabled while the memory is empty, and a
    // disabled key plays nothing; each key plays one recording, in the order pressed.
    click("1/x x² √ ± % C CE ⌫ . MS M+ M− MR MC ÷ × −");
    EXPECT_EQ(voice.played,
              (QStringList{"倒数.wav", "平方.wav", "开方.wav", "正负.wav", "百分比.wav", "清除.wav", "归零.wav",
                           "退位.wav", "点.wav", "记忆存储.wav", "记忆加.wav", "记忆减.wav", "记忆读取.wav",
                           "记忆清除.wav", "除.wav", "乘.wav", "减.wav"}));
}

TEST_F(QuensterPaneTest, TheToggleTurnsTheReadingOffAndOn)
{
    // With the reading off the keys still sound, but = reads no result: four recordings only.
    reading()->click();
    voice.played.clear();
    click("2 × 3 =");
    ASSERT_TRUE(readingDone());
    EXPECT_EQ(voice.played, (QStringList{"2.wav", "乘.wav", "3.wav", "等于.wav"}));

    voice.played.clear();
    reading()->click();
    click("=");
    ASSERT_TRUE(readingDone());
    // Turning the reading on plays 朗读开 itself; the lone = repeats × 3 on the 6 and reads 18 as 十
    // then 8.
    EXPECT_EQ(voice.played, (QStringList{"朗读开.wav", "等于.wav", "十.wav", "8.wav"})) << "6 × 3 again";
}

TEST_F(QuensterPaneTest, AnErrorIsReadAloudToo)
{
    click("5 ÷ 0");
    // Cleared after the keys, so only the = and the error's own recording remain.
    voice.played.clear();
    click("=");
    ASSERT_TRUE(readingDone());
    EXPECT_EQ(voice.played, (QStringList{"等于.wav", "除数不能为零.wav"}));
}

TEST_F(QuensterPaneTest, HistoryListsCalculationsNewestFirstAndAClickRecallsOne)
{
    click("1 + 2 = 3 × 3 =");
    ASSERT_EQ(history()->count(), 2);
    EXPECT_EQ(history()->item(0)->text(), "3 × 3 = 9");
    EXPECT_EQ(history()->item(1)->text(), "1 + 2 = 3");

    voice.played.clear();
    // Row 1 is the older "1 + 2 = 3"; the click makes 3 the current number with an empty
    // expression and reads only the 3, then + 1 = goes on from it to 4 and a third line.
    QTest::mouseClick(history()->viewport(), Qt::LeftButton, {}, history()->visualItemRect(history()->item(1)).center());
    EXPECT_EQ(result(), "3");
    EXPECT_EQ(expression(), "");
    ASSERT_TRUE(readingDone());
    EXPECT_EQ(voice.played, QStringList{"3.wav"});
    click("+ 1 =");
    EXPECT_EQ(result(), "4");
    EXPECT_EQ(history()->count(), 3);
}

TEST_F(QuensterPaneTest, HistoryKeepsAHundredLines)
{
    reading()->setChecked(false);
    for (int i = 0; i < 105; ++i)
        click("1 + 1 =");
    // 105 calculations still leave 100 lines: the list stops at a hundred.
    EXPECT_EQ(history()->count(), 100);
}

TEST_F(QuensterPaneTest, TheMemoryMarkAndKeysFollowTheMemory)
{
    auto *mark = named<QWidget>("记忆");
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->isVisible());
    EXPECT_FALSE(key("MR")->isEnabled());
    EXPECT_FALSE(key("MC")->isEnabled());
    click("5 MS");
    EXPECT_TRUE(mark->isVisible());
    EXPECT_TRUE(key("MR")->isEnabled());
    // C leaves the memory alone, so MR brings back the 5 stored before it; MC then returns the
    // mark and MR to their first state.
    click("C MR");
    EXPECT_EQ(result(), "5");
    click("MC");
    EXPECT_FALSE(mark->isVisible());
    EXPECT_FALSE(key("MR")->isEnabled());
}

TEST_F(QuensterPaneTest, ParenthesesAndPowersFromTheKeysAndTheKeyboard)
{
    click("( 1 + 2 ) × 3 =");
    EXPECT_EQ(expression(), "(1 + 2) × 3 =");
    EXPECT_EQ(result(), "9");
    QTest::keyClicks(pane, "2^(1+2)^2=");
    // ^ groups from the right: 2 ^ (3 ^ 2) = 2 ^ 9 = 512, not (2 ^ 3) ^ 2 = 64.
    EXPECT_EQ(expression(), "2 ^ (1 + 2) ^ 2 =");
    EXPECT_EQ(result(), "512");
    QTest::keyClicks(history(), "2^0.5=");
    EXPECT_EQ(result(), "1.4142135623730950488016887242097");
    QTest::keyClicks(pane, "8-^.5=");
    // A ^ typed right after − takes its place instead of adding a second operator.
    EXPECT_EQ(expression(), "8 ^ 0.5 =") << "the operator replaced";
    QTest::keyClick(pane, Qt::Key_Escape);
    QTest::keyClicks(pane, "2");
    click("± xʸ");
    QTest::keyClicks(pane, ".5=");
    // ± makes −2, and −2 to the power 0.5 has no real result.
    EXPECT_EQ(result(), "无效输入");
    QTest::keyClicks(pane, "\b\b2=");
    // The two backspaces take back .5, so 2= finishes (−2) ^ 2 = 4.
    EXPECT_EQ(result(), "4");
}

TEST_F(QuensterPaneTest, TheNewKeysPlayRecordingsOfTheirOwn)
{
    click("( ) xʸ");
    EXPECT_EQ(voice.played, (QStringList{"左括号.wav", "右括号.wav", "次方.wav"}));
    // Each new key's file must lie in TESSARO_SOUND_DIR, so a recording named by a key but not
    // shipped fails here.
    for (const QString &file : voice.played)
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral(TESSARO_SOUND_DIR "/") + file)) << file.toStdString();
}

TEST_F(QuensterPaneTest, DigitGroupsShowEverywhereAndSwitchOffEverywhere)
{
    click("1234567.891 × 1000 =");
    EXPECT_EQ(expression(), "1,234,567.891 × 1,000 =");
    EXPECT_EQ(result(), "1,234,567,891");
    click("12345");
    // A number being typed after = is grouped as it grows.
    EXPECT_EQ(result(), "12,345") << "as typed";
    ASSERT_EQ(history()->count(), 1);
    EXPECT_EQ(history()->item(0)->text(), "1,234,567.891 × 1,000 = 1,234,567,891");

    grouping()->click();
    EXPECT_EQ(expression(), "");
    EXPECT_EQ(result(), "12345");
    // Switching the groups off rewrites the result and every history line at once.
    EXPECT_EQ(history()->item(0)->text(), "1234567.891 × 1000 = 1234567891");
    click("× 100 =");
    // × 100 goes on from the 12345 still shown.
    EXPECT_EQ(expression(), "12345 × 100 =");
    EXPECT_EQ(linesOf(history()), (QStringList{"12345 × 100 = 1234500", "1234567.891 × 1000 = 1234567891"}));

    grouping()->click();
    // Switching them back on regroups the expression, the result and every line again.
    EXPECT_EQ(expression(), "12,345 × 100 =");
    EXPECT_EQ(result(), "1,234,500");
    EXPECT_EQ(linesOf(history()),
              (QStringList{"12,345 × 100 = 1,234,500", "1,234,567.891 × 1,000 = 1,234,567,891"}));
}

TEST_F(QuensterPaneTest, CopyLeavesTheGroupsOutAndPasteTakesThem)
{
    click("1234567.891 × 1000 =");
    QTest::keyClick(pane, Qt::Key_C, Qt::ControlModifier);
    // Ctrl+C copies the number without its commas.
    EXPECT_EQ(clipboard(), "1234567891");
    QGuiApplication::clipboard()->setText("1,234,567.5 + 1,000 =");
    QTest::keyClick(pane, Qt::Key_V, Qt::ControlModifier);
    // Grouped numbers paste as numbers: 1234567.5 + 1000 = 1235567.5, shown grouped.
    EXPECT_EQ(result(), "1,235,567.5");
    QGuiApplication::clipboard()->setText("2,500");
    QTest::keyClick(pane, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(result(), "2,500");
    QTest::keyClick(pane, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), "2500");
}

TEST_F(QuensterPaneTest, TheKeyboardsCommaTypesNothing)
{
    // Groups are off here, so a comma that slipped into the number would show.
    grouping()->click();
    QTest::keyClicks(pane, "1,234");
    // Typed commas add nothing: 1,234 is read as 1234, not as 1.234.
    EXPECT_EQ(result(), "1234") << "not 1.234";
    QTest::keyClicks(history(), ",,5");
    EXPECT_EQ(result(), "12345");
    // The keypad's decimal key, a comma in some layouts, is the point.
    QTest::keyClick(pane, Qt::Key_Comma, Qt::KeypadModifier);
    QTest::keyClicks(pane, "5");
    // After the keypad point, 5 makes 12345.5.
    EXPECT_EQ(result(), "12345.5");
}

TEST_F(QuensterPaneTest, UndoAndRedoFromTheKeyboard)
{
    QTest::keyClicks(pane, "12+3");
    QTest::keyClick(pane, Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Z takes back the last digit 3, leaving 12 + with 12 shown.
    EXPECT_EQ(expression(), "12 +");
    EXPECT_EQ(result(), "12");
    // Ctrl+Shift+Z redoes the 3, even with the focus in the history.
    QTest::keyClick(history(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(result(), "3");
    // Return on a key works the calculation out, 12 + 3 = 15, instead of pressing the 7.
    QTest::keyClick(key("7"), Qt::Key_Return);
    EXPECT_EQ(result(), "15");
    QTest::keyClick(pane, Qt::Key_Escape);
    EXPECT_EQ(result(), "0");
    QTest::keyClick(named<QLineEdit>("结果"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(expression(), "12 + 3 =") << "C taken back";
    EXPECT_EQ(result(), "15");
    // This Ctrl+Z takes back the =, leaving 12 + with the 3 still entered.
    QTest::keyClick(pane, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(expression(), "12 +");
    QTest::keyClick(pane, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(result(), "15");
    // Ctrl+Y also redoes; the one history line shows a redone = adds no line.
    EXPECT_EQ(history()->count(), 1) << "a redone = is no new line";
}

TEST_F(QuensterPaneTest, TheHistoryLastsIntoTheNextRun)
{
    click("1 ÷ 3 = 1234 + 1 =");
    // One line a calculation, oldest first, the exact third after a tab.
    ASSERT_TRUE(keptBecomes("1 ÷ 3 = 0.33333333333333333333333333333333\t1/3\n1234 + 1 = 1235\n"))
        << contentsOf(pane->historyPath()).toStdString();

    NextRun next;
    // The next run shows the lines newest first and grouped, as the pane shows them.
    EXPECT_EQ(linesOf(next.history()), (QStringList{"1,234 + 1 = 1,235", "1 ÷ 3 = 0.33333333333333333333333333333333"}));
    // The third comes back exact: × 3 is 1.
    clickLine(next.history(), 1);
    next.click("× 3 =");
    EXPECT_EQ(next.named<QLineEdit>("结果")->text(), "1");
    // Two lines loaded plus the new one make three.
    EXPECT_EQ(next.history()->count(), 3);
}

TEST_F(QuensterPaneTest, APaneTakenDownKeepsItsLastCalculation)
{
    const QString path = pane->historyPath();
    click("2 + 2 =");
    // Deleting the pane here, before any event loop turn, requires the pending line to be written
    // during teardown; pane is nulled as it no longer points at a live object.
    delete pane; // before the event loop turns
    pane = nullptr;
    EXPECT_EQ(contentsOf(path), "2 + 2 = 4\n");
}

TEST_F(QuensterPaneTest, ClearingTheHistoryEmptiesTheListAndTheFile)
{
    click("1 + 1 = 2 + 2 =");
    // Waiting first means no pending write is left to run after the clearing.
    ASSERT_TRUE(keptBecomes("1 + 1 = 2\n2 + 2 = 4\n"));
    click("清除历史");
    EXPECT_EQ(history()->count(), 0);
    // The file is emptied at once, without waiting on the event loop.
    EXPECT_EQ(contentsOf(pane->historyPath()), "");
    EXPECT_EQ(result(), "4") << "the calculation under way stays";
    NextRun next;
    EXPECT_EQ(next.history()->count(), 0);
}

TEST_F(QuensterPaneTest, ABadFileIsSetAsideAndTheHistoryStartsEmpty)
{
    const QString path = pane->historyPath();
    const QByteArray bad = "1 + 1 = 2\nnot a calculation\n";
    // The folder may not exist yet, since nothing has been written to it.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bad);
    f.close();

    NextRun next;
    // One bad line refuses the whole file: even the good first line is not loaded.
    EXPECT_EQ(next.history()->count(), 0);
    EXPECT_FALSE(QFile::exists(path));
    // The refused file is moved to path plus ".bad" with its bytes unchanged.
    EXPECT_EQ(contentsOf(path + ".bad"), bad);
    next.click("3 × 3 =");
    EXPECT_TRUE(fileBecomes(path, "3 × 3 = 9\n")) << "a new file begins";
}

TEST_F(QuensterPaneTest, AHistoryLineIsCopiedAsExpressionAndResult)
{
    click("1234 + 1 = 6 × 7 =");
    // The copy action stays disabled until a line is current.
    EXPECT_FALSE(copyLine()->isEnabled()) << "no line chosen";
    QTest::keyClick(history(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), "42") << "the result, while no line is chosen";

    clickLine(history(), 1);
    EXPECT_EQ(result(), "1,235") << "a click still brings the result back";
    QTest::keyClick(history(), Qt::Key_C, Qt::ControlModifier);
    // The click made row 1 current, so Ctrl+C in the history now copies its whole line, not the
    // result.
    EXPECT_EQ(clipboard(), "1234 + 1 = 1235") << "without digit groups, as Ctrl+C copies numbers";

    // Setting the row in code is enough to enable the copy action, which copies the newest line.
    history()->setCurrentRow(0);
    ASSERT_TRUE(copyLine()->isEnabled());
    copyLine()->trigger();
    EXPECT_EQ(clipboard(), "6 × 7 = 42");
    QTest::keyClick(history(), Qt::Key_Return);
    EXPECT_EQ(result(), "42") << "Enter still brings the result back";
}

TEST_F(QuensterPaneTest, KeysFitThePanelWithoutOverlapInTheWindowsFont)
{
    EXPECT_EQ(pane->font().family(), window.font().family());
    const QList<QPushButton *> keys = pane->findChildren<QPushButton *>();
    QList<QRect> placed;
    // Each key must lie inside the pane, be shown, be at least 50 by 24, and overlap none placed
    // before it, so every pair is compared once.
    for (QPushButton *k : keys) {
        const QRect r(k->mapTo(pane, QPoint(0, 0)), k->size());
        SCOPED_TRACE(k->text().toStdString());
        EXPECT_TRUE(pane->rect().contains(r));
        EXPECT_TRUE(k->isVisible());
        EXPECT_GE(r.height(), 24);
        EXPECT_GE(r.width(), 50);
        for (const QRect &other : placed)
            EXPECT_FALSE(r.intersects(other));
        placed << r;
    }
    // The display lines, the list, both toggles and the memory mark must lie inside the pane too.
    for (const char *name : {"算式", "结果", "历史记录", "朗读", "千位分隔", "记忆"}) {
        auto *w = named<QWidget>(name);
        EXPECT_TRUE(pane->rect().contains(QRect(w->mapTo(pane, QPoint(0, 0)), w->size()))) << name;
    }
}

} // namespace
