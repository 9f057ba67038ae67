// The car panel driven like a user would: mouse clicks into its fields, keys,
// list choices and its three buttons, bound by the panel's own wiring.
#include "calc/money/CarPanel.h"
#include "forms/Controls.h"
#include "support/PanelWindow.h"
#include "support/QtPrinters.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using 购车计算::CarPanel;

// The texts the panel starts with in fields 0 to 20, in index order; unlike the calculation test's
// helper, the total in field 0 starts at "0".
const QStringList kDesignTexts = {"0",   "100000", "8547", "1430", "1075", "501", "650",
                                  "120", "0",      "120",  "100",  "30",   "30",  "90",
                                  "130", "250",    "300",  "100",  "120",  "1050", "0"};

class CarWindow : public PanelWindow<CarPanel> {
public:
    // 计算, 重置↑ and 归零↓, as the panel kit binds them.
    const panel::Trio &trio = panel.controls.trio();

    // Reads all twenty-one fields in index order, so one comparison against a whole list catches
    // any field that a step writes by accident.
    QStringList texts() const
    {
        QStringList all;
        for (int index = 0; index <= 20; ++index)
            all << text(index);
        return all;
    }

    forms::DropDownList *list(const QString &name) const { return find<forms::DropDownList>(name); }
};

TEST(CarPanelStart, ListsOnTheirDefaultLimitAndDesignTexts)
{
    CarWindow w;
    for (auto *list : {w.panel.liabilityList, w.panel.theftList, w.panel.glassList}) {
        EXPECT_EQ(list->currentText(), "10万元限额");
        EXPECT_EQ(list->count(), 5);
        EXPECT_EQ(list->toolTip(), "赔偿限额");
    }
    EXPECT_EQ(w.texts(), kDesignTexts);
    // Only the total (0) and fields 2 to 7 are locked; the price in field 1 and the fees from
    // field 8 on can be typed into.
    for (int index = 0; index <= 20; ++index)
        EXPECT_EQ(w.field(index)->isLocked(), index == 0 || (index >= 2 && index <= 7)) << index;
    EXPECT_TRUE(w.voice.played.isEmpty());
}

// Each list's object name, the field its premium lands in, and that field's expected text after
// choosing 50万元限额 and then 5万元限额.
struct ListCase {
    friend void PrintTo(const ListCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    const char *list;
    int field;
    QString atLimit50, atLimit5; // 50万元限额, 5万元限额
};

// Theft 0.65 % and glass breakage 0.12 % of the limit; liability by its table.
const ListCase kListCases[] = {
    {"Liability", "Combo_Car_第三者责任险", 3, "1925", "1150"},
    {"Theft", "Combo_Car_全车盗抢险", 6, "3250", "325"},
    {"GlassBreakage", "Combo_Car_玻璃单独破碎险", 7, "600", "60"},
};

class CarPanelList : public ::testing::TestWithParam<ListCase> {};

TEST_P(CarPanelList, ChoiceWritesItsPremiumOnlyAndRecomputesNothing)
{
    const ListCase &c = GetParam();
    CarWindow w;
    forms::DropDownList *list = w.list(c.list);
    ASSERT_TRUE(list);
    QStringList expected = kDesignTexts;

    // The lists start on item 1, 10万元限额: two Down presses reach item 3, 50万元限额, and three Up
    // presses from there reach item 0, 5万元限额.
    w.pick(list, Qt::Key_Down, 2);
    ASSERT_EQ(list->currentText(), "50万元限额");
    expected[c.field] = c.atLimit50;
    // Only the chosen field differs from the design texts, so the total and the non-deductible
    // field 5, which depend on the premium, keep their old values until 计算 is pressed.
    EXPECT_EQ(w.texts(), expected);

    w.pick(list, Qt::Key_Up, 3);
    ASSERT_EQ(list->currentText(), "5万元限额");
    expected[c.field] = c.atLimit5;
    EXPECT_EQ(w.texts(), expected);
    EXPECT_TRUE(w.voice.played.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Lists, CarPanelList, ::testing::ValuesIn(kListCases),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(CarPanelWorkOut, UsesTheChosenLiabilityPremiumUntilReset)
{
    CarWindow w;
    // With the design texts this matches the DesignDefaults calculation: fee 8547.01, damage 1075,
    // non-deductible 501, total 114643.01.
    w.press(w.trio.workOut);
    EXPECT_EQ(QStringList({w.text(0), w.text(2), w.text(4), w.text(5)}),
              QStringList({"114643.01", "8547.01", "1075", "501"}));

    // (1925 + 1075) × 0.2 = 600; 114643.01 − 1430 − 501 + 1925 + 600.
    w.pick(w.panel.liabilityList, Qt::Key_Down, 2);
    w.press(w.trio.workOut);
    EXPECT_EQ(w.text(5), "600");
    EXPECT_EQ(w.text(0), "115237.01");

    // Reset leaves the list on 50万元限额 but writes 1430 back, silently.
    w.type(1, "150000");
    w.voice.played.clear();
    w.press(w.trio.reset);
    EXPECT_EQ(w.panel.liabilityList->currentText(), "50万元限额");
    QStringList reset = kDesignTexts;
    reset[0] = "115237.01";
    EXPECT_EQ(w.texts(), reset);
    EXPECT_TRUE(w.voice.played.isEmpty());

    // Computing again reads 1430 from field 3, not the premium of the list's 50万元限额, so the design
    // total 114643.01 comes back.
    w.press(w.trio.workOut);
    EXPECT_EQ(w.text(0), "114643.01");
    EXPECT_TRUE(w.messages.messages.isEmpty());
}

TEST(CarPanelWorkOut, FirstEmptyItemIsNamedAndNothingChanges)
{
    CarWindow w;
    // With both field 13 and field 9 (养路费) emptied, only field 9 is named, since the items are
    // checked in index order.
    w.type(13, "\b");
    w.type(9, "\b");
    const QStringList before = w.texts();
    w.press(w.trio.workOut);
    EXPECT_EQ(w.messages.messages, QStringList{"请填写：“养路费”"});
    EXPECT_EQ(w.texts(), before);
}

TEST(CarPanelButtons, ZeroClearsOnlyTheTotalThenSounds)
{
    CarWindow w;
    w.type(1, "150000");
    w.press(w.trio.workOut);
    ASSERT_EQ(w.text(0), "169456.51");
    QStringList expected = w.texts();
    w.voice.played.clear();

    // Zero rewrites only field 0 to "0"; the computed fees and the typed price stay as they were.
    w.press(w.trio.zero);
    expected[0] = "0";
    EXPECT_EQ(w.texts(), expected);
    EXPECT_EQ(w.voice.played, QStringList{"归零.wav"});
}

TEST(CarPanelTyping, LockedFeesAreHeardButUnchangedAndTheTotalIsSilent)
{
    CarWindow w;
    for (int index = 2; index <= 7; ++index) {
        SCOPED_TRACE(index);
        w.voice.played.clear();
        // On a locked fee the typed key and Delete each play their sound, yet the text is kept,
        // wholly selected, with the focus still there.
        w.type(index, "5");
        QTest::keyClick(w.field(index), Qt::Key_Delete);
        EXPECT_TRUE(w.field(index)->hasFocus());
        EXPECT_EQ(w.field(index)->selectedText(), kDesignTexts[index]);
        EXPECT_EQ(w.voice.played, QStringList({"5.wav", "清除.wav"}));
    }
    w.voice.played.clear();
    // The total plays nothing for any key, whether digit, sign or letter, and its "0" stays
    // selected.
    w.type(0, "5-a");
    QTest::keyClick(w.field(0), Qt::Key_Delete);
    EXPECT_EQ(w.field(0)->selectedText(), "0");
    EXPECT_TRUE(w.voice.played.isEmpty());
    EXPECT_EQ(w.texts(), kDesignTexts);
}

// Some platforms read a list's name from the label that names it, others
// from its accessible name: both are there.
QString labelledBy(QWidget *w)
{
    // Exactly one label relation is required; none or several give an empty name and fail the
    // comparison.
    const auto relations = QAccessible::queryAccessibleInterface(w)->relations(QAccessible::Label);
    return relations.size() == 1 ? relations.first().first->text(QAccessible::Name) : QString();
}

QString nameOf(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

TEST(CarPanelNames, ListsByTheirInsuranceFieldsByTheirCaptions)
{
    CarWindow w;
    const struct {
        forms::DropDownList *list;
        const char *name;
    } lists[] = {{w.panel.liabilityList, "第三者责任险赔偿限额"},
                 {w.panel.theftList, "全车盗抢险赔偿限额"},
                 {w.panel.glassList, "玻璃单独破碎险赔偿限额"}};
    for (const auto &l : lists) {
        EXPECT_EQ(labelledBy(l.list), l.name);
        EXPECT_EQ(l.list->accessibleName(), l.name);
    }
    EXPECT_EQ(nameOf(w.field(0)), "购车费用合计");
    EXPECT_EQ(nameOf(w.field(1)), "车辆购置价格");
    EXPECT_EQ(nameOf(w.field(9)), "养路费");
    EXPECT_EQ(nameOf(w.field(20)), "其它费用");
    EXPECT_EQ(nameOf(w.trio.workOut), "计算");
    EXPECT_EQ(nameOf(w.trio.reset), "重置↑");
    EXPECT_EQ(nameOf(w.trio.zero), "归零↓");
}

TEST(CarPanelLayout, PlacesFromTwipsAndTheRequiredPriceInRed)
{
    CarWindow w;
    const struct {
        const char *name;
        // At 15 twips a pixel, an x of 127 is 1905 twips in the design.
        QRect pixels; // the design's twips at 15 a pixel
    } places[] = {
        {"Text_Car_Value(0)", {127, 386, 130, 18}},
        {"Text_Car_Value(3)", {126, 92, 40, 18}},
        {"Text_Car_Value(20)", {382, 290, 130, 18}},
        {"Combo_Car_玻璃单独破碎险", {171, 206, 87, 20}},
        {"Command_Car_Zero", {432, 319, 80, 25}},
        {"Label_Car_Tips(42)", {27, 389, 100, 12}},
        {"Line_Car_Split2(0)", {0, 355, 580, 1}},
    };
    for (const auto &p : places) {
        auto *widget = w.picture.findChild<QWidget *>(p.name);
        ASSERT_TRUE(widget) << p.name;
        EXPECT_EQ(widget->geometry(), p.pixels) << p.name;
    }
    // Reads the colour a named label's text is drawn in; label 1 is red while labels 2 and 42
    // share one blue.
    auto color = [&w](const char *label) {
        return w.picture.findChild<QLabel *>(label)->palette().color(QPalette::WindowText);
    };
    EXPECT_EQ(color("Label_Car_Tips(1)"), QColor(255, 0, 0));
    EXPECT_EQ(color("Label_Car_Tips(2)"), QColor(6, 108, 210));
    EXPECT_EQ(color("Label_Car_Tips(42)"), QColor(6, 108, 210));
    // The locked field 2 draws its text grey, the typed price in field 1 black.
    EXPECT_EQ(w.field(2)->palette().color(QPalette::Text), QColor(128, 128, 128));
    EXPECT_EQ(w.field(1)->palette().color(QPalette::Text), QColor(0, 0, 0));
}

} // namespace
