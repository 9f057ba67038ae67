// The bank panel driven like a user would: mouse clicks into its fields, keys,
// list choices, options and its three buttons, bound by the panel's own wiring,
// started on a chosen day.
#include "calc/money/BankPanel.h"
#include "forms/Controls.h"
#include "support/PanelWindow.h"
#include "support/QtPrinters.h"
#include "support/SetClock.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using namespace 银行利息计算;
using forms::DropDownList;

// The clock is set before the panel loads.
struct BankDay {
    explicit BankDay(QDate today) : clock(QDateTime(today, QTime(9, 30))) {}
    SetClock clock;
};

// BankDay is listed first so that C++ constructs it, and its clock, before PanelWindow<BankPanel>.
// Swapping the bases would let the panel read the real date while loading.
class BankWindow : public BankDay, public PanelWindow<BankPanel> {
public:
    // 计算, 重置↑ and 归零↓, as the panel kit binds them.
    const panel::Trio &trio = panel.controls.trio();

    // Defaults to 31 August 2010, a day when both day lists can start on a 31st.
    explicit BankWindow(QDate today = {2010, 8, 31}) : BankDay(today) {}

    // The three outputs in display order, compared as one list after a press.
    QStringList outputs() const { return {text(Interest), text(Total), text(MonthlyInterest)}; }
    // Tips are the panel's labels by index, the same indexes the layout and name tests use.
    QLabel *tips(int index) const { return panel.controls.label(index); }

    // Opens the list, moves to the item and takes it with Enter, as a user
    // would: one choice, whatever lies between.
    void choose(DropDownList *list, const QString &item) const
    {
        // ASSERT_GE inside a void helper returns from choose only, so the calling test goes on
        // after a missing item.
        const int index = list->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        // The popup view takes the item and Return activates it, so the panel's handlers see one
        // user choice. The items in between are never made current, so no handler runs for them.
        list->showPopup();
        QAbstractItemView *view = list->view();
        view->setCurrentIndex(view->model()->index(index, 0));
        QTest::keyClick(view, Qt::Key_Return);
        // Confirms that Return took the item before the popup closed.
        EXPECT_EQ(list->currentIndex(), index);
    }

    // Chooses by row through the row's text, so kind numbers such as InterestDrawn pick the
    // matching row.
    void choose(DropDownList *list, int item) const { choose(list, list->itemText(item)); }
};

// A list's items in order, for comparing whole lists.
QStringList itemsOf(const QComboBox *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// "1" up to the last number as text, the contents of a month or day list.
QStringList days(int last)
{
    QStringList texts;
    for (int day = 1; day <= last; ++day)
        texts << QString::number(day);
    return texts;
}

// ---------------------------------------------------------------- start-up

TEST(BankPanelStart, OnTheThirtyFirstBothDatesShowToday)
{
    // Both dates start on today. The year lists hold this year and last, months run 1 to 12, and
    // days run 1 to 31. DaySelectCount is 1 after loading, and loading plays no sound.
    BankWindow w({2010, 8, 31});
    // TodayParts pads month and day to two digits, while the lists show them unpadded.
    EXPECT_EQ(w.panel.TodayParts(), QStringList({"2010", "08", "31"}));
    for (DropDownList *year : {w.panel.startYear, w.panel.endYear}) {
        EXPECT_EQ(itemsOf(year), QStringList({"2010", "2009"}));
        EXPECT_EQ(year->currentText(), "2010");
    }
    for (DropDownList *month : {w.panel.startMonth, w.panel.endMonth}) {
        EXPECT_EQ(itemsOf(month), days(12));
        EXPECT_EQ(month->currentText(), "8");
    }
    for (DropDownList *day : {w.panel.startDay, w.panel.endDay}) {
        EXPECT_EQ(itemsOf(day), days(31));
        EXPECT_EQ(day->currentText(), "31");
    }
    EXPECT_EQ(w.panel.DaySelectCount(), 1);
    EXPECT_EQ(w.panel.kindList->currentText(), "活期");
    EXPECT_EQ(w.panel.rolloverList->currentText(), "不转存");
    EXPECT_EQ(w.text(Rate), "0.36");
    EXPECT_EQ(w.text(RolloverRate), "0.36");
    EXPECT_TRUE(w.panel.automaticRate->isChecked());
    EXPECT_TRUE(w.voice.played.isEmpty());
}

TEST(BankPanelStart, OnTheFirstOfJanuaryTheYearsAreThisAndLast)
{
    // Even on 1 January the year list holds only the current year and the one before.
    BankWindow w({2011, 1, 1});
    EXPECT_EQ(itemsOf(w.panel.startYear), QStringList({"2011", "2010"}));
    EXPECT_EQ(w.panel.TodayParts(), QStringList({"2011", "01", "01"}));
    EXPECT_EQ(w.panel.startMonth->currentText(), "1");
    EXPECT_EQ(w.panel.endDay->currentText(), "1");
}

TEST(BankPanelStart, ComputingRightAwayCountsNoDays)
{
    // Both dates are still today, so the span is zero days, which the demand deposit refuses. The
    // outputs keep their starting 0.
    BankWindow w;
    w.type(Amount, "10000");
    w.press(w.trio.workOut);
    EXPECT_EQ(w.messages.messages, QStringList{"活期计算器仅计算一年以内的利息！"});
    EXPECT_EQ(w.outputs(), QStringList({"0", "0", "0"}));
}

// ---------------------------------------------------------------- layouts

struct LayoutCase {
    friend void PrintTo(const LayoutCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    int kind;
    QString rowCaption;
    bool dates, typedTerm, termList, monthly, rollover;
    QStringList terms;
    QString rate; // after the kind is chosen from 存本取息 at "2.25"
};

// The rate is 2.25 before each kind is chosen. Fixed-rate kinds overwrite it, while Flexible keeps
// 2.25 until a term field is left. A term kind writes the rate of its first term, which becomes
// selected, even when 存本取息 is chosen again.
const LayoutCase kLayouts[] = {
    {"Current", Current, "起存日期：", true, false, false, false, false, {}, "0.36"},
    {"Flexible", Flexible, "存款期限：", false, true, false, false, false, {}, "2.25"},
    {"InterestDrawn", InterestDrawn, "期限种类：", false, false, true, true, false, {"一年", "三年", "五年"}, "1.71"},
    {"LumpSum", LumpSum, "期限种类：", false, false, true, false, true,
     {"半年", "三个月", "一年", "二年", "三年", "五年"}, "1.98"},
    {"Instalment", Instalment, "期限种类：", false, false, true, false, false, {"一年", "三年", "五年"}, "1.71"},
    {"Call", Call, "期限种类：", false, false, true, false, false, {"一天", "七天"}, "0.81"},
};

class BankPanelLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BankPanelLayout, TheKindShowsItsRowsAndWritesItsRate)
{
    const LayoutCase &c = GetParam();
    BankWindow w;
    // 存本取息 五年 sets a rate that no kind's first term has, so each case shows whether choosing the
    // kind wrote its own rate.
    w.choose(w.panel.kindList, InterestDrawn);
    w.choose(w.panel.termList, "五年");
    ASSERT_EQ(w.text(Rate), "2.25");
    w.choose(w.panel.kindList, c.kind);

    // Tip 4 is the row caption that changes with the kind.
    EXPECT_EQ(w.tips(4)->text(), c.rowCaption);
    const struct {
        const char *what;
        QList<QWidget *> controls;
        bool shown;
    } groups[] = {
        {"dates", {w.panel.startYear, w.panel.startMonth, w.panel.startDay, w.tips(5), w.panel.endYear,
                   w.panel.endMonth, w.panel.endDay}, c.dates},
        {"typed term", {w.field(Years), w.field(Months), w.field(Days)}, c.typedTerm},
        {"term list", {w.panel.termList}, c.termList},
        {"monthly row", {w.tips(13), w.field(MonthlyInterest), w.tips(14)}, c.monthly},
        {"rollover row", {w.tips(16), w.panel.rolloverList, w.tips(17), w.field(RolloverRate), w.tips(18)},
         c.rollover},
    };
    // Each control is checked on its own and named by its object name, so one control shown or
    // hidden wrongly is named in the failure.
    for (const auto &group : groups)
        for (QWidget *control : group.controls)
            EXPECT_EQ(control->isVisible(), group.shown) << group.what << " " << control->objectName().toStdString();
    if (c.termList) {
        EXPECT_EQ(itemsOf(w.panel.termList), c.terms);
        EXPECT_EQ(w.panel.termList->currentIndex(), 0);
    }
    EXPECT_EQ(w.text(Rate), c.rate);
    // The fixed rows stay.
    for (QWidget *always : {static_cast<QWidget *>(w.field(Amount)), static_cast<QWidget *>(w.field(Rate)),
                            static_cast<QWidget *>(w.field(Interest)), static_cast<QWidget *>(w.trio.workOut)})
        EXPECT_TRUE(always->isVisible()) << always->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, BankPanelLayout, ::testing::ValuesIn(kLayouts),
                         [](const auto &test) { return std::string(test.param.name); });

struct PlaceCase {
    const char *name;
    QRect pixels;
};

// Places from the design in twips, converted at 15 twips a pixel.
const PlaceCase kPlaces[] = {
    {"Combo_Bank_存款种类", {127, 38, 129, 20}},
    {"Text_Bank_Value(0)", {383, 38, 127, 18}},
    {"Combo_Bank_起存日期_月", {177, 68, 39, 20}},
    {"Text_Bank_Value(4)", {218, 68, 39, 18}},
    {"Combo_Bank_结束日期_日", {471, 66, 39, 20}},
    {"Option_Bank_利率手动修改", {211, 97, 45, 19}},
    {"Combo_Bank_约定转存", {126, 124, 129, 20}},
    {"Text_Bank_Value(8)", {383, 126, 127, 18}},
    {"Command_Bank_Reset", {343, 164, 80, 25}},
    {"Text_Bank_Value(6)", {383, 232, 127, 18}},
    {"Label_Bank_Tips(12)", {272, 233, 112, 12}},
    {"Text_Bank_Value(7)", {127, 258, 127, 18}},
    {"Label_Bank_Tips(4)", {27, 70, 100, 12}},
};

// Controls are found by object name inside the picture box, so these names and positions must
// match to the pixel.
TEST(BankPanelPlaces, FromTheDesignsTwips)
{
    BankWindow w;
    for (const PlaceCase &c : kPlaces) {
        auto *widget = w.picture.findChild<QWidget *>(c.name);
        ASSERT_TRUE(widget) << c.name;
        EXPECT_EQ(widget->geometry(), c.pixels) << c.name;
    }
    // The line's top is compared through forms::px instead of a pixel number.
    EXPECT_EQ(w.picture.findChild<QWidget *>("Line_Bank_Split2(2)")->y(), forms::px(3015));
}

TEST(BankPanelPlaces, RatesGreyAndLockedAmountCaptionRed)
{
    // The rate fields start locked and grey, and the amount field starts black. Tips 2 and 3 are
    // red, tip 6 is blue, and tip 0 is the bold title. The years field takes at most two
    // characters.
    BankWindow w;
    for (int index : {Rate, RolloverRate}) {
        EXPECT_TRUE(w.field(index)->isLocked());
        EXPECT_EQ(w.field(index)->palette().color(QPalette::Text), QColor(128, 128, 128));
    }
    EXPECT_EQ(w.field(Amount)->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(w.tips(2)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(w.tips(3)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(w.tips(6)->palette().color(QPalette::WindowText), QColor(6, 108, 210));
    EXPECT_TRUE(w.tips(0)->font().bold());
    EXPECT_EQ(w.tips(0)->text(), "计算公式 - 银行利息计算");
    EXPECT_EQ(w.field(Years)->maxLength(), 2);
}

// ---------------------------------------------------------------- day lists

TEST(BankPanelDays, FirstMonthChangeRefillsAndSetsBothDatesToToday)
{
    // The first month change refills the changed day list and also puts both dates back on today,
    // so the end day chosen as 5 returns to 31. April has no 31st, so the start day stays
    // unselected, and the next press reports an incomplete start date.
    BankWindow w({2010, 8, 31});
    w.choose(w.panel.endDay, "5");
    w.choose(w.panel.startMonth, "4");
    EXPECT_EQ(itemsOf(w.panel.startDay), days(30));
    EXPECT_EQ(w.panel.startDay->currentIndex(), -1) << "April has no 31st";
    EXPECT_EQ(w.panel.endDay->currentText(), "31");
    EXPECT_EQ(w.panel.DaySelectCount(), 2);

    w.type(Amount, "10000");
    w.press(w.trio.workOut);
    EXPECT_EQ(w.messages.messages, QStringList{"“起存日期”未完整填写！"});
}

TEST(BankPanelDays, FromTheThirdMonthChangeTheRefilledListStaysUnselected)
{
    // The first two month changes still select today's day, and the counter stops at 3. From the
    // third change on, the refilled list is left unselected even for December. Choosing a day and
    // then changing the month clears it again.
    BankWindow w({2010, 8, 31});
    w.choose(w.panel.startMonth, "7");
    EXPECT_EQ(w.panel.startDay->currentText(), "31");
    w.choose(w.panel.endMonth, "10");
    EXPECT_EQ(w.panel.endDay->currentText(), "31");
    EXPECT_EQ(w.panel.DaySelectCount(), 3);

    w.choose(w.panel.startMonth, "12");
    EXPECT_EQ(itemsOf(w.panel.startDay), days(31));
    EXPECT_EQ(w.panel.startDay->currentIndex(), -1);
    w.choose(w.panel.endDay, "3");
    w.choose(w.panel.endMonth, "5");
    EXPECT_EQ(w.panel.endDay->currentIndex(), -1);
    EXPECT_EQ(w.panel.DaySelectCount(), 3);
}

TEST(BankPanelDays, FebruaryFollowsTheYearShownWhenItsMonthIsChosen)
{
    // February's length follows the year shown when its month is chosen. A year change refills
    // nothing, so switching to 2011 keeps 29 days until February is chosen again.
    BankWindow w({2012, 3, 15});
    w.choose(w.panel.startMonth, "2");
    EXPECT_EQ(w.panel.startDay->count(), 29);
    w.choose(w.panel.startYear, "2011");
    EXPECT_EQ(w.panel.startDay->count(), 29) << "a year change refills nothing";
    w.choose(w.panel.startMonth, "3");
    w.choose(w.panel.startMonth, "2");
    EXPECT_EQ(w.panel.startDay->count(), 28);
}

// ---------------------------------------------------------------- rates

TEST(BankPanelRates, LeavingATermFieldWritesTheTypedTermsRate)
{
    BankWindow w;
    w.choose(w.panel.kindList, "整存整取");
    w.choose(w.panel.termList, "二年");
    w.choose(w.panel.kindList, "定活两便");
    EXPECT_EQ(w.text(Rate), "2.79") << "kept until a term field is left";

    w.type(Months, "3");
    EXPECT_EQ(w.text(Rate), "2.79");
    // The days field keeps two characters, so 123 becomes 12. Moving into it leaves the months,
    // read as 0, 3 and 0: 90 days, which gives 1.71. Leaving the days reads 0, 3 and 12: 102 days,
    // still 1.71.
    w.type(Days, "123");
    EXPECT_EQ(w.text(Days), "12");
    EXPECT_EQ(w.text(Rate), "1.71"); // left the months: 0, 3, 0
    w.type(Amount, "1");
    EXPECT_EQ(w.text(Rate), "1.71"); // 102 days

    // Leaving the years now reads 360 + 90 + 12 = 462 days, which gives 2.25.
    w.type(Years, "1");
    w.type(Amount, "1");
    EXPECT_EQ(w.text(Rate), "2.25");
}

TEST(BankPanelRates, ManualModeUnlocksBothRatesUntilTheNextChoice)
{
    // Manual mode unlocks both rate fields and turns them black. A later list choice still writes
    // its rate over a typed one, and the mode lasts until the automatic option is pressed. That
    // option locks and greys both fields again and keeps their current text.
    BankWindow w;
    w.choose(w.panel.kindList, "整存整取");
    w.press(w.panel.manualRate);
    for (int index : {Rate, RolloverRate}) {
        EXPECT_FALSE(w.field(index)->isLocked());
        EXPECT_EQ(w.field(index)->palette().color(QPalette::Text), QColor(0, 0, 0));
    }
    w.type(Rate, "4.5");
    w.type(RolloverRate, "3");
    EXPECT_EQ(w.text(Rate), "4.5");
    EXPECT_EQ(w.text(RolloverRate), "3");

    w.choose(w.panel.rolloverList, "半年");
    EXPECT_EQ(w.text(RolloverRate), "1.98");
    w.choose(w.panel.kindList, "通知存款");
    EXPECT_EQ(w.text(Rate), "0.81");
    EXPECT_FALSE(w.field(Rate)->isLocked()) << "the mode stays";

    w.press(w.panel.automaticRate);
    EXPECT_TRUE(w.field(Rate)->isLocked());
    EXPECT_TRUE(w.field(RolloverRate)->isLocked());
    EXPECT_EQ(w.field(Rate)->palette().color(QPalette::Text), QColor(128, 128, 128));
    EXPECT_EQ(w.text(Rate), "0.81");
}

TEST(BankPanelRates, RolloverItemsWriteTheirRatesAndNoRolloverKeepsIt)
{
    // Rollover items write the lump-sum term rates. No-rollover has no rate, so the earlier 3.60
    // stays.
    BankWindow w;
    w.choose(w.panel.kindList, "整存整取");
    w.choose(w.panel.rolloverList, "三个月");
    EXPECT_EQ(w.text(RolloverRate), "1.71");
    w.choose(w.panel.rolloverList, "五年");
    EXPECT_EQ(w.text(RolloverRate), "3.60");
    w.choose(w.panel.rolloverList, "不转存");
    EXPECT_EQ(w.text(RolloverRate), "3.60");
}

// ---------------------------------------------------------------- 计算, 重置, 归零

TEST(BankPanelWorkOut, DemandDepositOverNewYear)
{
    // From 1 December 2010 to today, 1 January 2011, is 31 days: 10000 × 0.36 % × 31 / 365 =
    // 3.0575…, written as 3.06. The monthly interest is not written and keeps 0.
    BankWindow w({2011, 1, 1});
    w.type(Amount, "10000");
    w.choose(w.panel.startYear, "2010");
    w.choose(w.panel.startMonth, "12");
    w.choose(w.panel.startDay, "1");
    w.press(w.trio.workOut);
    EXPECT_TRUE(w.messages.messages.isEmpty());
    EXPECT_EQ(w.outputs(), QStringList({"3.06", "10003.06", "0"})); // 31 days
}

TEST(BankPanelWorkOut, InterestDrawnWritesTheMonthlyInterest)
{
    BankWindow w;
    w.choose(w.panel.kindList, "存本取息");
    w.choose(w.panel.termList, "三年");
    w.type(Amount, "10000");
    w.press(w.trio.workOut);
    EXPECT_EQ(w.outputs(), QStringList({"594.00", "10594.00", "16.50"}));
    EXPECT_TRUE(w.messages.messages.isEmpty());
}

TEST(BankPanelWorkOut, LumpSumRolledOver)
{
    // One year at 2.25 rolled over one year: 225 + 10225 × 2.25 % = 455.06.
    BankWindow w;
    w.choose(w.panel.kindList, "整存整取");
    w.choose(w.panel.termList, "一年");
    w.choose(w.panel.rolloverList, "一年");
    w.type(Amount, "10000");
    w.press(w.trio.workOut);
    EXPECT_EQ(w.outputs(), QStringList({"455.06", "10455.06", "0"}));
}

TEST(BankPanelWorkOut, TooLargeAnAmountChangesNoField)
{
    BankWindow w;
    w.choose(w.panel.kindList, "零存整取");
    // setText fills the field without key events, as a paste would, and no length limit applies to
    // it.
    w.field(Amount)->setText(QString(400, u'9')); // pasted
    w.press(w.trio.workOut);
    EXPECT_EQ(w.messages.messages, QStringList{"输入数据太大，无法计算！"});
    EXPECT_EQ(w.outputs(), QStringList({"0", "0", "0"}));
}

TEST(BankPanelButtons, ResetGoesBackToDemandDepositAndKeepsTheRest)
{
    BankWindow w;
    w.choose(w.panel.kindList, "整存整取");
    w.choose(w.panel.termList, "二年");
    w.choose(w.panel.rolloverList, "一年");
    w.type(Amount, "10000");
    w.press(w.trio.workOut);
    const QStringList results = w.outputs();
    w.choose(w.panel.kindList, "定活两便");
    w.type(Years, "2");
    // Drops the sounds of earlier steps so that only reset's own sounds would count.
    w.voice.played.clear();

    w.press(w.trio.reset);
    EXPECT_EQ(w.panel.kindList->currentText(), "活期");
    EXPECT_TRUE(w.panel.startYear->isVisible());
    EXPECT_FALSE(w.field(Years)->isVisible());
    EXPECT_FALSE(w.panel.rolloverList->isVisible());
    EXPECT_EQ(w.text(Amount), "0");
    EXPECT_EQ(w.text(Rate), "0.36");
    EXPECT_EQ(w.text(Years), "2");
    // 2.25 comes from choosing 一年 as the rollover before reset; reset leaves it.
    EXPECT_EQ(w.text(RolloverRate), "2.25");
    EXPECT_EQ(w.panel.rolloverList->currentText(), "一年");
    EXPECT_EQ(w.outputs(), results);
    EXPECT_TRUE(w.voice.played.isEmpty());
}

TEST(BankPanelButtons, ZeroSetsTheThreeOutputsEvenAHiddenOneAndSounds)
{
    // The 存本取息 press writes a monthly interest of 10000 × 1.71 % / 12 = 14.25, and going back to
    // 活期 hides it. Zero must still clear that field, leave the inputs, and play one sound.
    BankWindow w;
    w.choose(w.panel.kindList, "存本取息");
    w.type(Amount, "10000");
    w.press(w.trio.workOut);
    w.choose(w.panel.kindList, "活期");
    ASSERT_EQ(w.text(MonthlyInterest), "14.25");
    w.voice.played.clear();

    w.press(w.trio.zero);
    EXPECT_EQ(w.outputs(), QStringList({"0", "0", "0"}));
    EXPECT_EQ(w.text(Amount), "10000");
    EXPECT_EQ(w.text(Rate), "0.36");
    EXPECT_EQ(w.voice.played, QStringList{"归零.wav"});
}

// ---------------------------------------------------------------- names

// The names of the labels linked to a control.
QStringList labelledBy(QWidget *w)
{
    // Collects the accessible name of each label linked to the control through its Label
    // relations.
    QStringList names;
    for (const auto &[label, relation] : QAccessible::queryAccessibleInterface(w)->relations(QAccessible::Label))
        names << label->text(QAccessible::Name);
    return names;
}

TEST(BankPanelNames, FieldsByCaptionOrToolTipListsByTheirLabels)
{
    BankWindow w;
    const QStringList fieldNames = {"存款金额", "存款利率(年利率)", "年",       "月",      "日",
                                    "累计利息", "本息合计",         "每月利息", "约转利率(年利率)"};
    // Each field is named by its caption, indexed Amount to RolloverRate, so the field indexes
    // must keep that order.
    for (int index = Amount; index <= RolloverRate; ++index)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(w.field(index))->text(QAccessible::Name),
                  fieldNames[index]);

    const struct {
        DropDownList *list;
        QString name, label;
    } lists[] = {
        {w.panel.kindList, "存款种类", "存款种类："},
        {w.panel.termList, "期限种类", "期限种类"},
        {w.panel.rolloverList, "转存期限种类", "转存期限种类："},
        {w.panel.startYear, "起存日期年", "起存日期年"},
        {w.panel.startMonth, "起存日期月", "起存日期月"},
        {w.panel.startDay, "起存日期日", "起存日期日"},
        {w.panel.endYear, "结束日期年", "结束日期年"},
        {w.panel.endMonth, "结束日期月", "结束日期月"},
        {w.panel.endDay, "结束日期日", "结束日期日"},
    };
    for (const auto &l : lists) {
        EXPECT_EQ(l.list->accessibleName(), l.name);
        // A list's accessible name and its visible label may differ: the label can carry the
        // caption's colon.
        EXPECT_TRUE(labelledBy(l.list).contains(l.label)) << l.name.toStdString();
    }
    // Options and the work-out button are named by their own text.
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(w.panel.automaticRate),
                               static_cast<QAbstractButton *>(w.panel.manualRate),
                               static_cast<QAbstractButton *>(w.trio.workOut)})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name), b->text());
}

// The unseen names are no labels of the panel, and the row's caption
// follows the controls shown under it.
TEST(BankPanelNames, TheRowCaptionNamesWhatIsShown)
{
    // While 活期 shows, each year list is labelled by its row caption and its own name. Once another
    // kind hides the dates, only the own name remains, and the caption labels the control now
    // shown under it.
    BankWindow w;
    EXPECT_EQ(labelledBy(w.panel.startYear), QStringList({"起存日期：", "起存日期年"}));
    EXPECT_EQ(labelledBy(w.panel.endYear), QStringList({"结束日期：", "结束日期年"}));
    w.choose(w.panel.kindList, "通知存款");
    EXPECT_EQ(labelledBy(w.panel.termList), QStringList({"期限种类：", "期限种类"}));
    EXPECT_EQ(labelledBy(w.panel.startYear), QStringList({"起存日期年"}));
    w.choose(w.panel.kindList, "定活两便");
    EXPECT_EQ(labelledBy(w.field(Years)), QStringList({"存款期限："}));

    // A hidden label with no text must not be announced as static text.
    for (QLabel *label : w.picture.findChildren<QLabel *>()) {
        if (!label->isVisible() && label->text().isEmpty()) {
            EXPECT_NE(QAccessible::queryAccessibleInterface(label)->role(), QAccessible::StaticText);
        }
    }
}

} // namespace
