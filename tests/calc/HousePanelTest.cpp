// The house panel driven like a user would: mouse clicks and Tab into its
// fields, keys, the term list and its three buttons, bound by the panel's own
// wiring.
#include "calc/money/HousePanel.h"
#include "forms/Controls.h"
#include "support/PanelWindow.h"
#include "support/QtPrinters.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using 购房能力评估计算::HousePanel;

constexpr int kFieldCount = 13;

class HouseWindow : public PanelWindow<HousePanel> {
public:
    // 计算, 重置↑ and 归零↓, as the panel kit binds them.
    const panel::Trio &trio = panel.controls.trio();

    QStringList texts(int first, int last) const
    {
        QStringList list;
        for (int i = first; i <= last; ++i)
            list << text(i);
        return list;
    }

    QLabel *label(const char *array, int index) const { return find<QLabel>(forms::arrayName(array, index)); }

    void click(int index) const { QTest::mouseClick(field(index), Qt::LeftButton, {}, QPoint(4, 9)); }

    // The term list's item, chosen with the keyboard.
    void chooseTerm(int item) const
    {
        pick(panel.termList, Qt::Key_Home);
        pick(panel.termList, Qt::Key_Down, item);
    }
};

TEST(HousePanelStart, DesignStateAfterInit)
{
    HouseWindow w;
    EXPECT_EQ(w.panel.termList->currentText(), "2年(24期)");
    EXPECT_EQ(w.panel.termList->count(), 13);
    EXPECT_EQ(w.panel.termList->itemText(12), "30年(360期)");
    EXPECT_EQ(w.texts(0, 12), QStringList({"0", "0", "0", "2", "1", "0", "0", "0", "0", "0", "0", "0", "0"}));
    for (int index = 0; index < kFieldCount; ++index)
        EXPECT_FALSE(w.field(index)->isLocked()) << index;
    EXPECT_TRUE(w.voice.played.isEmpty());
}

// A screen reader names each field and the term list by its caption, and the
// buttons by theirs.
TEST(HousePanelLayout, AccessibleNames)
{
    HouseWindow w;
    const QStringList names = {"可用购房资金", "预计购房支出", "预计房屋面积", "公共维修基金比例", "契税税率",
                               "房屋总价",     "房屋单价",     "契税",         "公共维修基金",     "首付款",
                               "保险费",       "律师费",       "抵押登记费"};
    const auto nameOf = [](QObject *o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); };
    for (int index = 0; index < kFieldCount; ++index)
        EXPECT_EQ(nameOf(w.field(index)), names[index]) << index;
    // Some platforms read a list's name from the label that names it, others
    // from its accessible name: both are there.
    const auto labels = QAccessible::queryAccessibleInterface(w.panel.termList)->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first().first->text(QAccessible::Name), "期望还款年限：");
    EXPECT_EQ(w.panel.termList->accessibleName(), "期望还款年限");
    EXPECT_EQ(nameOf(w.trio.workOut), "计算");
    EXPECT_EQ(nameOf(w.trio.reset), "重置↑");
    EXPECT_EQ(nameOf(w.trio.zero), "归零↓");
}

// The results' headings belong to the stock panel's label array, whose
// indexes 6, 7 and 12 are this panel's own captions and unit too.
TEST(HousePanelLayout, HeadingsOfTheStockArrayStandHereBesideTheOwnLabels)
{
    HouseWindow w;
    const struct {
        int index;
        const char *text;
        int left, top;
    } headings[] = {{6, "计算结果", 180, 2610}, {7, "购房相关税费", 585, 3330}, {12, "银行贷款需支付的费用", 585, 4080}};
    for (const auto &h : headings) {
        QLabel *heading = w.label("Label_Stock_Tips", h.index);
        ASSERT_TRUE(heading);
        EXPECT_EQ(heading->text(), h.text);
        EXPECT_TRUE(heading->font().bold());
        EXPECT_EQ(heading->pos(), QPoint(forms::px(h.left), forms::px(h.top)));
    }
    EXPECT_EQ(w.label("Label_House_Tips", 6)->text(), "契税税率：");
    EXPECT_EQ(w.label("Label_House_Tips", 7)->text(), "万元");
    EXPECT_EQ(w.label("Label_House_Tips", 12)->text(), "房屋总价：");
    EXPECT_EQ(w.panel.controls.label(12)->text(), "房屋总价：");
}

TEST(HousePanelLayout, RequiredInputsAreMarkedRed)
{
    HouseWindow w;
    for (int index : {1, 2, 7, 8})
        EXPECT_EQ(w.label("Label_House_Tips", index)->palette().color(QPalette::WindowText), QColor(255, 0, 0))
            << index;
    for (int index : {0, 3, 4, 9, 12, 27})
        EXPECT_EQ(w.label("Label_House_Tips", index)->palette().color(QPalette::WindowText), QColor(6, 108, 210))
            << index;
}

// Every click selects the whole text, even in the focused field; Tab selects
// nothing.
TEST(HousePanelSelectAll, OnEveryClickInEveryFieldAndNotOnTab)
{
    HouseWindow w;
    for (int index = 0; index < kFieldCount; ++index) {
        SCOPED_TRACE(index);
        w.field(index)->setText("12.5");
        w.click(index);
        EXPECT_EQ(w.field(index)->selectedText(), "12.5");
        w.field(index)->setCursorPosition(2);
        w.click(index);
        EXPECT_EQ(w.field(index)->selectedText(), "12.5");

        QWidget *before = index == 0 ? static_cast<QWidget *>(w.panel.termList) : w.field(index - 1);
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_TRUE(w.field(index)->hasFocus());
        EXPECT_EQ(w.field(index)->selectedText(), "");
    }
}

TEST(HousePanelTyping, InputsFilteredAndHeardOutputsTakeAnythingSilently)
{
    HouseWindow w;
    w.type(4, "1.5a.");
    QTest::keyClick(w.field(4), Qt::Key_Delete);
    EXPECT_EQ(w.text(4), "1.5");
    EXPECT_EQ(w.voice.played, QStringList({"1.wav", "点.wav", "5.wav", "清除.wav"}));

    w.voice.played.clear();
    w.type(5, "-a.");
    QTest::keyClick(w.field(5), Qt::Key_Delete);
    EXPECT_EQ(w.text(5), "-a.");
    EXPECT_TRUE(w.voice.played.isEmpty());
}

TEST(HousePanelWorkOut, TypedInputsAndChosenTermGiveTheResults)
{
    HouseWindow w;
    w.type(0, "20");
    w.type(1, "3000");
    w.type(2, "90");
    w.chooseTerm(10); // 20年(240期)
    w.voice.played.clear();
    w.press(w.trio.workOut);
    EXPECT_EQ(w.texts(5, 12),
              QStringList({"590000", "6555.56", "5900", "11800", "118000", "4815.26", "1770", "200~500"}));
    EXPECT_EQ(w.panel.termList->currentText(), "20年(240期)");
    EXPECT_TRUE(w.messages.messages.isEmpty());
    EXPECT_TRUE(w.voice.played.isEmpty());
}

// Pastes into the filtered fields are refused unless they keep the field a
// typed number; text set from code is the way such text still arrives.
TEST(HousePanelWorkOut, TextThatIsNoNumberIsNamedAndNothingChanges)
{
    HouseWindow w;
    w.type(0, "20");
    w.type(2, "90");
    w.field(1)->setText("5元");
    const QStringList before = w.texts(0, 12);

    w.press(w.trio.workOut);
    EXPECT_EQ(w.messages.messages, QStringList{"请正确填写“预计购房支出”"});
    EXPECT_EQ(w.texts(0, 12), before);
}

TEST(HousePanelButtons, ZeroReplacesTheRegistrationFeeAndKeepsTheInputs)
{
    HouseWindow w;
    w.type(0, "20");
    w.type(1, "3000");
    w.type(2, "90");
    w.press(w.trio.workOut);
    ASSERT_EQ(w.text(12), "200~500");
    w.voice.played.clear();

    w.press(w.trio.zero);
    EXPECT_EQ(w.texts(5, 12), QStringList(8, "0"));
    EXPECT_EQ(w.texts(0, 4), QStringList({"20", "3000", "90", "2", "1"}));
    EXPECT_EQ(w.voice.played, QStringList{"归零.wav"});
}

TEST(HousePanelButtons, ResetRestoresTheInputsOnlyAndIsSilent)
{
    HouseWindow w;
    w.type(0, "20");
    w.type(1, "3000");
    w.type(2, "90");
    w.type(3, "3");
    w.type(4, "1.5");
    w.chooseTerm(12);
    w.press(w.trio.workOut);
    const QStringList results = w.texts(5, 12);
    w.voice.played.clear();

    w.press(w.trio.reset);
    EXPECT_EQ(w.texts(0, 4), QStringList({"0", "0", "0", "2", "1"}));
    EXPECT_EQ(w.texts(5, 12), results);
    EXPECT_EQ(w.panel.termList->currentText(), "30年(360期)");
    EXPECT_TRUE(w.voice.played.isEmpty());
}

} // namespace
