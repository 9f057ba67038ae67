// The stock panel driven like a user would: mouse clicks into its fields,
// keys, list choices and its three buttons, bound by the panel's own wiring.
#include "calc/money/StockPanel.h"
#include "forms/Controls.h"
#include "support/PanelWindow.h"
#include "support/QtPrinters.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using 股票计算::StockPanel;

// The eight value fields: 0, 1, 2 and 5 take input, and 6 to 9 hold the results and start locked.
constexpr int kFieldIndexes[] = {0, 1, 2, 5, 6, 7, 8, 9};

// Adds to PanelWindow the panel's button trio and helpers for its result fields, tip labels and
// four inputs.
class StockWindow : public PanelWindow<StockPanel> {
public:
    // 计算, 重置↑ and 归零↓, as the panel kit binds them.
    const panel::Trio &trio = panel.controls.trio();

    // Result fields in order: buy cost, sell cost, total fees and profit, matching the order in
    // which the stock calculation writes them.
    QStringList outputs() const { return {text(6), text(7), text(8), text(9)}; }
    // Looks up a tip label by the object name forms::arrayName builds from the array name and
    // index, as in Label_Stock_Tips(10).
    QLabel *tips(int index) const { return find<QLabel>(forms::arrayName("Label_Stock_Tips", index)); }

    // Types the four inputs through the key filter, so each field holds what a user would end up
    // with rather than the raw string.
    void fill(const char *price, const char *quantity, const char *rate, const char *sellPrice) const
    {
        type(0, price);
        type(1, quantity);
        type(2, rate);
        type(5, sellPrice);
    }
};

// Start state: the first item and market are chosen and the sell price is enabled. Every field
// reads 0 except the 0.3 rate, only results are locked, values are right-aligned and nothing has
// been spoken.
TEST(StockPanelStart, DesignStateAfterInit)
{
    StockWindow w;
    EXPECT_EQ(w.panel.itemList->currentText(), "计算股票投资损益");
    EXPECT_EQ(w.panel.marketList->currentText(), "上海A股");
    EXPECT_TRUE(w.field(5)->isEnabled());
    for (int index : kFieldIndexes) {
        SCOPED_TRACE(index);
        EXPECT_EQ(w.text(index), index == 2 ? "0.3" : "0");
        EXPECT_EQ(w.field(index)->isLocked(), index >= 6);
        EXPECT_EQ(w.field(index)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
    EXPECT_TRUE(w.voice.played.isEmpty());
}

struct PlaceCase {
    const char *name;
    QRect pixels;
};

// Places from the design in twips, converted at 15 twips a pixel.
const PlaceCase kPlaces[] = {
    {"Text_Stock_Value(0)", {127, 68, 127, 18}},
    {"Text_Stock_Value(5)", {383, 97, 127, 18}},
    {"Text_Stock_Value(9)", {383, 222, 127, 18}},
    {"Combo_交易对象", {383, 38, 129, 20}},
    {"Command_Stock_Zero", {430, 128, 80, 25}},
    {"Label_Stock_Tips(10)", {512, 68, 27, 18}},
};

TEST(StockPanelLayout, PlacesFromTwips)
{
    StockWindow w;
    for (const PlaceCase &c : kPlaces)
        EXPECT_EQ(w.find(c.name)->geometry(), c.pixels) << c.name;
}

TEST(StockPanelLayout, CaptionsEndJustLeftOfTheirFieldsAndUnitsStartRightOfThem)
{
    StockWindow w;
    const struct {
        int field, caption, captionLeft, unit, unitLeft;
    } rows[] = {{0, 3, 405, 9, 3840},   {1, 4, 4410, 10, 7680}, {2, 5, 405, 11, 3840},  {5, 8, 4260, 14, 7680},
                {6, 16, 405, 21, 3840}, {7, 17, 4260, 20, 7680}, {8, 18, 405, 23, 3840}, {9, 19, 4260, 22, 7680}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.field);
        const QRect field = w.field(row.field)->geometry();
        const QRect caption = w.tips(row.caption)->geometry();
        EXPECT_EQ(caption.left(), forms::px(row.captionLeft));
        EXPECT_LT(caption.right(), field.left());
        // A caption must end within four pixels left of its field, so the gap cannot widen
        // unnoticed.
        EXPECT_GE(caption.right(), field.left() - 4);
        EXPECT_EQ(caption.top(), field.top());
        EXPECT_TRUE(w.tips(row.caption)->alignment() & Qt::AlignRight);
        EXPECT_EQ(w.tips(row.unit)->x(), forms::px(row.unitLeft));
        // The field's accessible name is its caption without the last character.
        EXPECT_EQ(w.field(row.field)->accessibleName(), w.tips(row.caption)->text().chopped(1));
    }
}

TEST(StockPanelLayout, RequiredInputsAreMarkedRed)
{
    StockWindow w;
    const QList<QLabel *> labels = w.picture.findChildren<QLabel *>();
    // Checking the count first makes sure no label escapes the colour check below.
    ASSERT_EQ(labels.size(), 20);
    for (QLabel *label : labels) {
        SCOPED_TRACE(label->objectName().toStdString());
        // Only the price and quantity rows are red: captions 3 and 4 and units 9 and 10. Every
        // other label is the blue 6, 108, 210.
        const bool required = QStringList{"Label_Stock_Tips(3)", "Label_Stock_Tips(4)", "Label_Stock_Tips(9)",
                                          "Label_Stock_Tips(10)"}
                                  .contains(label->objectName());
        EXPECT_EQ(label->palette().color(QPalette::WindowText), required ? QColor(255, 0, 0) : QColor(6, 108, 210));
    }
}

TEST(StockPanelLayout, HeadingsListsAndButtons)
{
    StockWindow w;
    EXPECT_EQ(w.tips(0)->text(), "计算公式 - 股票计算");
    EXPECT_EQ(w.tips(15)->text(), "计算结果");
    EXPECT_TRUE(w.tips(0)->font().bold());
    EXPECT_TRUE(w.tips(15)->font().bold());

    EXPECT_EQ(w.panel.itemList->count(), 2);
    EXPECT_EQ(w.panel.itemList->itemText(1), "计算保本卖出价格");
    EXPECT_EQ(w.panel.marketList->itemText(3), "深圳B股");
    EXPECT_EQ(w.panel.marketList->toolTip(), "交易对象");

    const struct {
        QPushButton *button;
        const char *caption, *toolTip;
    } buttons[] = {{w.trio.workOut, "计算", "确认无误后点击进行计算"},
                   {w.trio.reset, "重置↑", "重置所有用户输入数据"},
                   {w.trio.zero, "归零↓", "归零所有计算输出结果"}};
    for (const auto &b : buttons) {
        EXPECT_EQ(b.button->text(), b.caption);
        EXPECT_EQ(b.button->toolTip(), b.toolTip);
        // The buttons' accessible names must be their captions, arrows included.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(b.button)->text(QAccessible::Name), b.caption);
    }
    EXPECT_EQ(w.find("Line_Stock_Split2(0)")->y(), forms::px(2475));
}

// Some platforms read a list's name from the label that names it, others
// from its accessible name: both are there.
QString labelledBy(QWidget *w)
{
    const auto relations = QAccessible::queryAccessibleInterface(w)->relations(QAccessible::Label);
    return relations.size() == 1 ? relations.first().first->text(QAccessible::Name) : QString();
}

TEST(StockPanelLayout, ListsAreNamedByTheirCaptionLabels)
{
    StockWindow w;
    EXPECT_EQ(labelledBy(w.panel.itemList), "计算项目：");
    EXPECT_EQ(labelledBy(w.panel.marketList), "交易对象：");
    EXPECT_EQ(w.panel.itemList->accessibleName(), "计算项目");
    EXPECT_EQ(w.panel.marketList->accessibleName(), "交易对象");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.field(0))->text(QAccessible::Name), "股票买入价格");
}

TEST(StockPanelTyping, FilteredAndSpokenWhereTheStockSetsSay)
{
    StockWindow w;
    // The second point and the letter are dropped, and each accepted key plays its own sound.
    w.type(0, "10.5.a");
    EXPECT_EQ(w.text(0), "10.5");
    EXPECT_EQ(w.voice.played, QStringList({"1.wav", "0.wav", "点.wav", "5.wav"}));

    w.voice.played.clear();
    w.type(2, "0.2");
    // Delete after Home removes the leading 0 of the rate without a sound.
    QTest::keyClick(w.field(2), Qt::Key_Home);
    QTest::keyClick(w.field(2), Qt::Key_Delete);
    EXPECT_EQ(w.text(2), ".2");
    EXPECT_EQ(w.voice.played, QStringList({"0.wav", "点.wav", "2.wav"}));

    w.voice.played.clear();
    // A click into the sell price and then Delete empty it and play 清除.wav.
    QTest::mouseClick(w.field(5), Qt::LeftButton);
    QTest::keyClick(w.field(5), Qt::Key_Delete);
    EXPECT_EQ(w.text(5), "");
    EXPECT_EQ(w.voice.played, QStringList({"清除.wav"}));
}

TEST(StockPanelTyping, OutputsAreSelectedButKeepTheirTextsSilently)
{
    StockWindow w;
    // Keys on a locked result focus it and select its text but change nothing and play nothing.
    w.type(7, "5-");
    EXPECT_TRUE(w.field(7)->hasFocus());
    EXPECT_EQ(w.field(7)->selectedText(), "0");
    EXPECT_EQ(w.text(7), "0");
    EXPECT_TRUE(w.voice.played.isEmpty());
}

TEST(StockPanelLists, BreakEvenItemDisablesTheSellPriceAndClearsNothing)
{
    StockWindow w;
    w.type(5, "12");
    // The break-even item only disables the sell price; its 12 stays until a break-even
    // calculation writes there.
    w.pick(w.panel.itemList, Qt::Key_Down);
    EXPECT_FALSE(w.field(5)->isEnabled());
    EXPECT_EQ(w.text(5), "12");

    QTest::keyClick(w.panel.itemList, Qt::Key_Up);
    EXPECT_TRUE(w.field(5)->isEnabled());
}

TEST(StockPanelLists, MarketSetsTheCurrencyLabelsAndLeavesTheNumbers)
{
    StockWindow w;
    w.fill("10", "1000", "0.3", "12");
    w.press(w.trio.workOut);
    const QStringList before = w.outputs();

    // The market change relabels the six currency units but keeps the share and percent units and
    // the results of the earlier market.
    w.pick(w.panel.marketList, Qt::Key_Down);
    for (int label : {9, 14, 20, 21, 22, 23})
        EXPECT_EQ(w.tips(label)->text(), "美元") << label;
    EXPECT_EQ(w.tips(10)->text(), "股");
    EXPECT_EQ(w.tips(11)->text(), "%");
    EXPECT_EQ(w.outputs(), before);

    // Two more steps reach the fourth market, whose currency is 港元.
    w.pick(w.panel.marketList, Qt::Key_Down, 2);
    EXPECT_EQ(w.tips(22)->text(), "港元");
}

struct WorkOutCase {
    // Prints only the name, so gtest names a failing case by it.
    friend void PrintTo(const WorkOutCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    int market;
    QStringList outputs;
};

// market is also the number of Key_Down steps from the first entry in the list.
const WorkOutCase kWorkOutCases[] = {
    {"ShanghaiA", 0, {"31", "49", "80", "1920"}},
    {"ShanghaiB", 1, {"35", "54", "89", "1911"}},
    {"ShenzhenA", 2, {"31.875", "50.25", "82.125", "1917.88"}},
};

class StockPanelWorkOut : public ::testing::TestWithParam<WorkOutCase> {};

TEST_P(StockPanelWorkOut, ComputeWritesTheOutputs)
{
    StockWindow w;
    w.pick(w.panel.marketList, Qt::Key_Down, GetParam().market);
    w.fill("10", "1000", "0.3", "12");
    w.press(w.trio.workOut);
    EXPECT_EQ(w.outputs(), GetParam().outputs);
    EXPECT_TRUE(w.messages.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Markets, StockPanelWorkOut, ::testing::ValuesIn(kWorkOutCases),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(StockPanelWorkOutBreakEven, WritesTheDisabledSellPriceAndLeavesTheOtherOutputs)
{
    StockWindow w;
    w.fill("10", "1000", "0.3", "12");
    // Break-even writes the buy cost and then the price into the disabled sell field, leaving the
    // other three results at their starting 0.
    w.pick(w.panel.itemList, Qt::Key_Down);
    w.press(w.trio.workOut);
    EXPECT_EQ(w.text(5), "10.07");
    EXPECT_EQ(w.outputs(), QStringList({"31", "0", "0", "0"}));
}

struct MessageCase {
    friend void PrintTo(const MessageCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    const char *price, *quantity;
    QString message;
};

const MessageCase kMessageCases[] = {
    {"EmptyPrice", "\b", "50", "请填写：股票买入价格"},
    {"ZeroPrice", "0.00", "1000", "请填写：股票买入价格"},
    {"FewShares", "10", "99", "股票买入少于100股！"},
};

class StockPanelMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(StockPanelMessage, ShownOnceAndNothingWritten)
{
    StockWindow w;
    w.fill(GetParam().price, GetParam().quantity, "0.3", "12");
    w.press(w.trio.workOut);
    // Each press shows exactly one message, and no result moves from 0.
    EXPECT_EQ(w.messages.messages, QStringList{GetParam().message});
    EXPECT_EQ(w.outputs(), QStringList({"0", "0", "0", "0"}));
}

INSTANTIATE_TEST_SUITE_P(Inputs, StockPanelMessage, ::testing::ValuesIn(kMessageCases),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(StockPanelButtons, ZeroClearsTheOutputsButNotTheBreakEvenPrice)
{
    StockWindow w;
    w.fill("10", "1000", "0.3", "12");
    w.press(w.trio.workOut);
    w.pick(w.panel.itemList, Qt::Key_Down);
    w.press(w.trio.workOut);
    w.voice.played.clear();

    // Zero clears only the four results and plays 归零.wav; the break-even price sits in the sell
    // field, an input, and keeps 10.07.
    w.press(w.trio.zero);
    EXPECT_EQ(w.outputs(), QStringList({"0", "0", "0", "0"}));
    EXPECT_EQ(w.text(5), "10.07");
    EXPECT_EQ(w.voice.played, QStringList{"归零.wav"});
}

TEST(StockPanelButtons, ResetRestoresTheInputsEvenTheDisabledSellPriceSilently)
{
    StockWindow w;
    w.fill("10", "1000", "0.5", "12");
    w.press(w.trio.workOut);
    const QStringList results = w.outputs();
    w.pick(w.panel.itemList, Qt::Key_Down);
    w.voice.played.clear();

    // Reset restores the design inputs, including the disabled sell price, without a sound. The
    // sell price stays disabled since the item is unchanged, and the results are kept.
    w.press(w.trio.reset);
    EXPECT_EQ(QStringList({w.text(0), w.text(1), w.text(2), w.text(5)}), QStringList({"0", "0", "0.3", "0"}));
    EXPECT_FALSE(w.field(5)->isEnabled());
    EXPECT_EQ(w.outputs(), results);
    EXPECT_TRUE(w.voice.played.isEmpty());
}

} // namespace
