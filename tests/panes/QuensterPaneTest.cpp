// The standard calculator's pane: names, keys, keyboard, clipboard, voice,
// history, memory and layout inside a host panel of the window's size.
#include "quenster/QuensterPane.h"
#include "support/PaneWindow.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using 普通计算::QuensterPane;

namespace {

const char16_t *const kCaptions[] = {
    u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u".", u"+", u"−", u"×", u"÷", u"=", u"%",
    u"±", u"1/x", u"x²", u"√", u"C", u"CE", u"⌫", u"MC", u"MR", u"MS", u"M+", u"M−",
};

class QuensterPaneTest : public testing::Test, public PaneWindow<QuensterPane> {
protected:
    QString expression() { return named<QLineEdit>("算式")->text(); }
    QString result() { return named<QLineEdit>("结果")->text(); }
    QListWidget *history() { return named<QListWidget>("历史记录"); }
    QCheckBox *reading() { return named<QCheckBox>("朗读"); }
};

TEST_F(QuensterPaneTest, EveryControlHasItsAccessibleName)
{
    for (const char16_t *caption : kCaptions) {
        QPushButton *k = key(QString::fromUtf16(caption));
        ASSERT_NE(k, nullptr) << QString::fromUtf16(caption).toStdString();
        EXPECT_EQ(k->text(), QString::fromUtf16(caption));
    }
    EXPECT_EQ(pane->findChildren<QPushButton *>().size(), std::size(kCaptions));
    for (const char *name : {"算式", "结果"}) {
        QLineEdit *line = named<QLineEdit>(name);
        ASSERT_NE(line, nullptr) << name;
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
    click("1 + 2 ×");
    EXPECT_EQ(expression(), "1 + 2 ×");
    EXPECT_EQ(result(), "2");
    click("3 =");
    EXPECT_EQ(expression(), "1 + 2 × 3 =");
    EXPECT_EQ(result(), "7");
    click("0.1 + 0.2 =");
    EXPECT_EQ(result(), "0.3");
    click("5 ÷ 0 =");
    EXPECT_EQ(result(), "除数不能为零");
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
        QTest::keyClick(t.target, Qt::Key_Return);
        EXPECT_EQ(result(), "18");
        QTest::keyClicks(t.target, "9/4");
        QTest::keyClick(t.target, Qt::Key_Backspace);
        QTest::keyClicks(t.target, "8-");
        EXPECT_EQ(result(), "1.125");
        QTest::keyClick(t.target, Qt::Key_Escape);
        EXPECT_EQ(result(), "0");
        EXPECT_EQ(expression(), "");
        QTest::keyClicks(t.target, "5+7");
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
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "0.33333333333333333333333333333333");

    QGuiApplication::clipboard()->setText("2 + 2 × 2 =");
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
    EXPECT_EQ(result(), "13.5") << "the refused paste lost nothing";

    // A selection in a display line copies just the selection.
    QLineEdit *line = named<QLineEdit>("算式");
    line->setSelection(0, 4);
    QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "12.5");
}

TEST_F(QuensterPaneTest, EachKeyPlaysItsRecordingAndEqualsReadsTheResult)
{
    click("7 + 8 =");
    ASSERT_TRUE(readingDone());
    EXPECT_EQ(voice.played, (QStringList{"7.wav", "加.wav", "8.wav", "等于.wav", "十.wav", "5.wav"}));

    voice.played.clear();
    click("1/x x² √ ± % C CE ⌫ . MS M+ M− MR MC ÷ × −");
    EXPECT_EQ(voice.played,
              (QStringList{"倒数.wav", "平方.wav", "开方.wav", "正负.wav", "百分比.wav", "清除.wav", "归零.wav",
                           "退位.wav", "点.wav", "记忆存储.wav", "记忆加.wav", "记忆减.wav", "记忆读取.wav",
                           "记忆清除.wav", "除.wav", "乘.wav", "减.wav"}));
}

TEST_F(QuensterPaneTest, TheToggleTurnsTheReadingOffAndOn)
{
    reading()->click();
    voice.played.clear();
    click("2 × 3 =");
    ASSERT_TRUE(readingDone());
    EXPECT_EQ(voice.played, (QStringList{"2.wav", "乘.wav", "3.wav", "等于.wav"}));

    voice.played.clear();
    reading()->click();
    click("=");
    ASSERT_TRUE(readingDone());
    EXPECT_EQ(voice.played, (QStringList{"朗读开.wav", "等于.wav", "十.wav", "8.wav"})) << "6 × 3 again";
}

TEST_F(QuensterPaneTest, AnErrorIsReadAloudToo)
{
    click("5 ÷ 0");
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
    click("C MR");
    EXPECT_EQ(result(), "5");
    click("MC");
    EXPECT_FALSE(mark->isVisible());
    EXPECT_FALSE(key("MR")->isEnabled());
}

TEST_F(QuensterPaneTest, KeysFitThePanelWithoutOverlapInTheWindowsFont)
{
    EXPECT_EQ(pane->font().family(), window.font().family());
    const QList<QPushButton *> keys = pane->findChildren<QPushButton *>();
    QList<QRect> placed;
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
    for (const char *name : {"算式", "结果", "历史记录"}) {
        auto *w = named<QWidget>(name);
        EXPECT_TRUE(pane->rect().contains(QRect(w->mapTo(pane, QPoint(0, 0)), w->size()))) << name;
    }
}

} // namespace
