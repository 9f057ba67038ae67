// The life panel driven like a user would: ticks on the question pages, the
// sex and birth on the last page, its two buttons, and Timer_Life's ticks with
// the clock set by the test.
#include "app/FormMain.h"
#include "app/Tabs.h"
#include "calc/health/LifePanel.h"
#include "forms/Controls.h"
#include "support/PanelWindow.h"
#include "support/QtPrinters.h"
#include "support/SetClock.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <gtest/gtest.h>

namespace {

using 寿命计算::LifePanel;

QDateTime at(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

// One tick of a running timer, without waiting for it.
void tick(QTimer &timer)
{
    // timerId() is -1 for a stopped timer, so the assertion ends the test here instead of sending
    // an event that no timer would answer.
    ASSERT_TRUE(timer.isActive());
    // sendEvent delivers the event at once, and QTimer emits timeout only for an event carrying
    // its own id, so the panel's slot has run and rewritten its labels before tick returns.
    QTimerEvent event(timer.timerId());
    QCoreApplication::sendEvent(&timer, &event);
}

// The clock is set before the panel loads.
struct LifeDay {
    // Every LifeWindow starts at 2024-05-17 10:30:15; tests move time by assigning clock.reading
    // before a tick, and every expected date and countdown below is counted from these readings.
    SetClock clock{at(2024, 5, 17, 10, 30, 15)};
};

// LifeDay is listed before PanelWindow because base classes are built in the order listed, so the
// clock is already set when the panel loads.
class LifeWindow : public LifeDay, public PanelWindow<LifePanel> {
public:
    // isVisible is true only when a page and all its parents are shown, so this lists the pages
    // the user actually sees; every paging test expects exactly one.
    QList<int> visiblePages() const
    {
        QList<int> visible;
        for (int p = 0; p < 寿命计算::kPageCount; ++p)
            if (panel.pages[p]->isVisible())
                visible << p;
        return visible;
    }

    // Finds the label by its array name: index 7 is the same "Label_Life_Tips(7)" that the window
    // test finds as the countdown, 6 holds the date of death and 1 the prompt.
    QLabel *tips(int index) const { return find<QLabel>(forms::arrayName("Label_Life_Tips", index)); }
    QString prompt() const { return tips(1)->text(); }
    QString nextCaption() const { return panel.nextPage->text(); }

    // The point lies near the left edge at mid-height, so the same helper ticks check boxes, picks
    // radio buttons and presses the page buttons.
    void click(QAbstractButton *button) const
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // Each press goes through the mouse, so the paging slot runs once per click: from page 0,
    // next(4) reaches the personal data on page 4 and a fifth press finishes.
    void next(int times = 1) const
    {
        for (int i = 0; i < times; ++i)
            click(panel.nextPage);
    }
    void back(int times = 1) const
    {
        for (int i = 0; i < times; ++i)
            click(panel.lastPage);
    }
    // Ticks the box of question number n, on its page.
    void answer(int question) const { click(panel.questions[question - 1]); }
};

TEST(LifePanelStart, QuestionsPageZeroWithNothingChosen)
{
    LifeWindow w;
    EXPECT_EQ(w.visiblePages(), QList<int>{0});
    EXPECT_EQ(w.nextCaption(), "下一页");
    EXPECT_TRUE(w.panel.nextPage->isEnabled());
    EXPECT_FALSE(w.panel.lastPage->isEnabled());
    EXPECT_EQ(w.prompt(), "如您觉得是就请在前面打勾：");
    EXPECT_FALSE(w.panel.timerLife.isActive());
    for (QCheckBox *box : w.panel.questions)
        EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(w.panel.man->isChecked());
    // The years run 1900 to 2009 and the current one is 1960, so the Key_Down counts in later
    // tests are offsets from it: 10 downs give 1970.
    EXPECT_EQ(w.panel.yearList->count(), 110);
    EXPECT_EQ(w.panel.yearList->itemText(0), "1900");
    EXPECT_EQ(w.panel.yearList->itemText(109), "2009");
    EXPECT_EQ(w.panel.yearList->currentText(), "1960");
    EXPECT_EQ(w.panel.monthList->count(), 12);
    EXPECT_EQ(w.panel.monthList->currentText(), "1");
    // Both result labels carry placeholder text, but they stay hidden until a finish overwrites
    // them, so the placeholders are never shown.
    EXPECT_EQ(w.tips(6)->text(), "您将于公元XXXX年XX月XX日去世");
    EXPECT_EQ(w.tips(7)->text(), "您距离死亡还有：XX年XX月XX日XX时XX分XX秒");
    for (int label : {6, 7, 8})
        EXPECT_TRUE(w.tips(label)->isHidden()) << label;
}

struct PlaceCase {
    const char *name;
    QRect pixels;
};

// Places from the design in twips, converted at 15 twips a pixel; the
// questions and page 4's controls inside their page.
const PlaceCase kPlaces[] = {
    {"Picture_Life_Page(3)", {48, 70, 461, 293}},
    {"Check_Life_Questions(0)", {0, 0, 461, 19}},
    {"Check_Life_Questions(19)", {0, 270, 461, 19}},
    {"Check_Life_Questions(25)", {0, 150, 461, 19}},
    {"Option_Life_性别选择(1)", {264, 28, 87, 19}},
    {"Combo_Life_出生年月_年", {174, 62, 79, 20}},
    {"Label_Life_Tips(7)", {10, 212, 429, 16}},
    {"Label_Bearing_Tips(4)", {397, 380, 132, 12}},
    {"Command_Life_NextPage", {414, 430, 115, 35}},
    {"Line_Life_Split2(0)", {0, 406, 572, 1}},
};

// findChild searches recursively, so it also finds controls nested inside a page; their expected
// rectangles are relative to that page, not to the picture.
TEST(LifePanelLayout, PlacesFromTwips)
{
    LifeWindow w;
    for (const PlaceCase &c : kPlaces) {
        QWidget *widget = w.picture.findChild<QWidget *>(c.name);
        ASSERT_TRUE(widget) << c.name;
        EXPECT_EQ(widget->geometry(), c.pixels) << c.name;
    }
}

// i / 10 puts questions 0 to 9 on page 0, up to 30 to 39 on page 3. Rows are 30 pixels apart:
// question index 25 sits sixth on page 2 at y 150, and index 19 sits last on page 1 at y 270.
TEST(LifePanelLayout, TenQuestionsAPageInOrder)
{
    LifeWindow w;
    for (int i = 0; i < 寿命计算::kQuestionCount; ++i) {
        QCheckBox *box = w.panel.questions[i];
        EXPECT_EQ(box->objectName(), forms::arrayName("Check_Life_Questions", i));
        EXPECT_EQ(box->parentWidget(), w.panel.pages[i / 10]) << i;
        EXPECT_EQ(box->text(), 寿命计算::kQuestions[i].caption.toString());
    }
    EXPECT_EQ(w.panel.questions[11]->text(), "12.你每天喝2－3杯绿茶？");
    EXPECT_EQ(w.panel.questions[29]->text(), "30.你的总胆固醇水平高于180mg/dl(5mmol/L)？");
}

TEST(LifePanelLayout, ResultLabelsInTheirFontsAndColours)
{
    LifeWindow w;
    for (int label : {6, 7}) {
        EXPECT_EQ(w.tips(label)->font().pointSize(), 12) << label;
        EXPECT_TRUE(w.tips(label)->font().bold()) << label;
        EXPECT_TRUE(w.tips(label)->alignment() & Qt::AlignHCenter) << label;
    }
    for (int label : {0, 1, 8})
        EXPECT_TRUE(w.tips(label)->font().bold()) << label;
    // Colours are read from the palette's WindowText role, the role a QLabel paints its text with.
    EXPECT_EQ(w.tips(6)->palette().color(QPalette::WindowText), QColor(6, 108, 210));
    EXPECT_EQ(w.tips(7)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    const QLabel *note = w.picture.findChild<QLabel *>("Label_Bearing_Tips(4)");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text(), "说明：此页应用仅供参考");
    EXPECT_EQ(note->palette().color(QPalette::WindowText), QColor(128, 128, 128));
}

// Asks the accessibility layer rather than the widget, so the name checked is the one assistive
// tools receive, whether it comes from a caption or from accessibleName.
QString accessibleName(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

// Some platforms read a list's name from the label that names it, others
// from its accessible name: both are there.
QString labelledBy(QWidget *w)
{
    const auto relations = QAccessible::queryAccessibleInterface(w)->relations(QAccessible::Label);
    // Anything other than exactly one label relation gives an empty string, so a list with no
    // label or with two fails the comparison.
    return relations.size() == 1 ? relations.first().first->text(QAccessible::Name) : QString();
}

TEST(LifePanelNames, ControlsByTheirCaptionsAndListsByTheirLabels)
{
    LifeWindow w;
    EXPECT_EQ(accessibleName(w.panel.questions[0]), "01.你已经结婚？");
    EXPECT_EQ(accessibleName(w.panel.questions[39]), "40.你没有借助任何人工生育手段生育最后一个孩子时是40岁以上？");
    EXPECT_EQ(accessibleName(w.panel.man), "男性");
    EXPECT_EQ(accessibleName(w.panel.woman), "女性");
    EXPECT_EQ(accessibleName(w.panel.lastPage), "上一页");
    EXPECT_EQ(accessibleName(w.panel.nextPage), "下一页");
    EXPECT_EQ(labelledBy(w.panel.yearList), "出生年份");
    EXPECT_EQ(labelledBy(w.panel.monthList), "出生月份");
    EXPECT_EQ(w.panel.yearList->accessibleName(), "出生年份");
    EXPECT_EQ(w.panel.monthList->accessibleName(), "出生月份");
}

TEST(LifePanelPaging, ForwardToThePersonalDataAndBackToPageZero)
{
    LifeWindow w;
    for (int page = 1; page <= 3; ++page) {
        w.next();
        EXPECT_EQ(w.visiblePages(), QList<int>{page});
        EXPECT_EQ(w.nextCaption(), "下一页");
        EXPECT_TRUE(w.panel.lastPage->isEnabled());
        EXPECT_EQ(w.prompt(), "如您觉得是就请在前面打勾：");
    }
    w.next();
    EXPECT_EQ(w.visiblePages(), QList<int>{4});
    EXPECT_EQ(w.nextCaption(), "完成");
    EXPECT_EQ(w.prompt(), "请选择您的性别和出生年月：");

    // Leaving page 4 restores the question prompt and the 下一页 caption; after three more back
    // presses the back button is disabled on page 0 and focus sits on the next button.
    w.back();
    EXPECT_EQ(w.visiblePages(), QList<int>{3});
    EXPECT_EQ(w.nextCaption(), "下一页");
    EXPECT_EQ(w.prompt(), "如您觉得是就请在前面打勾：");
    EXPECT_TRUE(w.panel.lastPage->isEnabled());

    w.back(3);
    EXPECT_EQ(w.visiblePages(), QList<int>{0});
    EXPECT_FALSE(w.panel.lastPage->isEnabled());
    EXPECT_TRUE(w.panel.nextPage->hasFocus());
    EXPECT_FALSE(w.panel.timerLife.isActive());
}

TEST(LifePanelFinish, DateOfDeathAndCountdownShownAndThePersonalDataLocked)
{
    LifeWindow w;
    w.answer(1);
    w.answer(3);
    // next(4) lands on page 4 with the birth lists; 10 downs from 1960 give 1970, and 2 downs from
    // January give March.
    w.next(4);
    w.pick(w.panel.yearList, Qt::Key_Down, 10);
    w.pick(w.panel.monthList, Qt::Key_Down, 2);
    // The fifth press is 完成: it computes the result from the clock that LifeDay set and starts
    // Timer_Life.
    w.next();

    // Married man without stress: 80 + 3.75. Born 1970-03: 2053, month 3 + 9;
    // 355 months to 2053-12-17 10:30:15, then 13:29:45 to the next midnight.
    EXPECT_EQ(w.panel.LifeExpectancy, 83.75);
    EXPECT_EQ(w.tips(6)->text(), "您将于公元2053年12月17日去世");
    EXPECT_EQ(w.tips(7)->text(), "您距离死亡还有：29 年 7 月 0 日 13 时 29 分 45 秒");
    for (int label : {6, 7, 8})
        EXPECT_TRUE(w.tips(label)->isVisible()) << label;
    EXPECT_TRUE(w.panel.timerLife.isActive());
    EXPECT_EQ(w.nextCaption(), "重新计算");
    EXPECT_EQ(w.prompt(), "请选择您的性别和出生年月：");
    EXPECT_TRUE(w.panel.lastPage->isEnabled());
    // After a finish only the personal data is locked; the question boxes stay enabled, although a
    // later tick leaves the result unchanged.
    for (QWidget *personal : std::initializer_list<QWidget *>{w.panel.man, w.panel.woman, w.panel.yearList,
                                                              w.panel.monthList})
        EXPECT_FALSE(personal->isEnabled()) << personal->objectName().toStdString();
    EXPECT_TRUE(w.panel.questions[0]->isEnabled());
}

TEST(LifePanelFinish, AWomansBaseWhetherMarriedOrNot)
{
    // Question 1 adds nothing to a woman's base of 80, so born January 1960 she dies in 2040 on
    // today's day.
    LifeWindow w;
    w.answer(1);
    w.next(4);
    w.click(w.panel.woman);
    w.next();
    EXPECT_EQ(w.tips(6)->text(), "您将于公元2040年1月17日去世");
}

TEST(LifePanelCountdown, EachTickRewritesBothLabels)
{
    LifeWindow w;
    // With nothing ticked this is a man's 77 from January 1960, death on 2037-01-17; five seconds
    // later the countdown is five seconds shorter.
    w.next(5);
    w.clock.reading = at(2024, 5, 17, 10, 30, 20);
    tick(w.panel.timerLife);
    EXPECT_EQ(w.tips(7)->text(), "您距离死亡还有：12 年 8 月 0 日 13 时 29 分 40 秒");

    // At midnight the day of death follows the new date to 2037-01-18, and exactly 12 years 8
    // months 1 day remain until the midnight after it.
    w.clock.reading = at(2024, 5, 18, 0, 0, 0);
    tick(w.panel.timerLife);
    EXPECT_EQ(w.tips(6)->text(), "您将于公元2037年1月18日去世");
    EXPECT_EQ(w.tips(7)->text(), "您距离死亡还有：12 年 8 月 1 日 0 时 0 分 0 秒");
}

// A tick reads the clock once: when the date changes while a tick runs, both
// labels still tell of the same moment.
TEST(LifePanelCountdown, OneClockReadingForBothLabels)
{
    LifeWindow w;
    w.next(5);
    QList<QDateTime> readings{at(2024, 5, 31, 23, 59, 59), at(2024, 6, 1, 0, 0, 0)};
    // The clock returns 23:59:59 on the first read and midnight on every later one. A tick that
    // read it twice would pair May 31's date of death with June 1's countdown.
    forms::setClock([&readings] { return readings.size() > 1 ? readings.takeFirst() : readings.first(); });
    tick(w.panel.timerLife);
    EXPECT_EQ(w.tips(6)->text(), "您将于公元2037年1月31日去世");
    EXPECT_EQ(w.tips(7)->text(), "您距离死亡还有：12 年 8 月 0 日 0 时 0 分 1 秒");
}

TEST(LifePanelLiveResult, LeafingBackKeepsItRunningAndNewAnswersDoNotChangeIt)
{
    LifeWindow w;
    w.next(5);
    // Leafing back keeps the timer running. Ticking question 28 afterwards still leaves
    // 2037-01-17, the nothing-ticked result, and the next tick only takes one second off the
    // countdown.
    w.back(2);
    EXPECT_EQ(w.visiblePages(), QList<int>{2});
    EXPECT_EQ(w.nextCaption(), "下一页");
    EXPECT_EQ(w.prompt(), "如您觉得是就请在前面打勾：");
    EXPECT_TRUE(w.panel.timerLife.isActive());
    w.answer(28);

    // From page 2, two presses return to page 4 without finishing again; the caption there is
    // 重新计算, not 完成.
    w.next(2);
    EXPECT_EQ(w.visiblePages(), QList<int>{4});
    EXPECT_EQ(w.nextCaption(), "重新计算");
    EXPECT_EQ(w.prompt(), "请选择您的性别和出生年月：");
    w.clock.reading = at(2024, 5, 17, 10, 30, 16);
    tick(w.panel.timerLife);
    EXPECT_EQ(w.tips(6)->text(), "您将于公元2037年1月17日去世");
    EXPECT_EQ(w.tips(7)->text(), "您距离死亡还有：12 年 8 月 0 日 13 时 29 分 44 秒");
}

TEST(LifePanelReset, BackToPageZeroWithTheSexKept)
{
    LifeWindow w;
    w.answer(2);
    w.next();
    w.answer(11);
    w.next(3);
    w.click(w.panel.woman);
    w.pick(w.panel.yearList, Qt::Key_Down, 3);
    w.pick(w.panel.monthList, Qt::Key_Down, 11);
    w.next();
    const QString dateOfDeath = w.tips(6)->text();

    // Pressing 重新计算 clears every tick and puts the birth lists back to 1960 and January but keeps
    // the chosen sex; the result labels are hidden with their old text still in them.
    w.next();
    EXPECT_FALSE(w.panel.timerLife.isActive());
    EXPECT_EQ(w.visiblePages(), QList<int>{0});
    EXPECT_EQ(w.nextCaption(), "下一页");
    EXPECT_FALSE(w.panel.lastPage->isEnabled());
    EXPECT_EQ(w.prompt(), "如您觉得是就请在前面打勾：");
    for (QCheckBox *box : w.panel.questions)
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(w.panel.yearList->currentText(), "1960");
    EXPECT_EQ(w.panel.monthList->currentText(), "1");
    EXPECT_TRUE(w.panel.woman->isChecked());
    for (QWidget *personal : std::initializer_list<QWidget *>{w.panel.man, w.panel.woman, w.panel.yearList,
                                                              w.panel.monthList})
        EXPECT_TRUE(personal->isEnabled()) << personal->objectName().toStdString();
    for (int label : {6, 7, 8})
        EXPECT_TRUE(w.tips(label)->isHidden()) << label;
    EXPECT_EQ(w.tips(6)->text(), dateOfDeath);

    // After a reset the caption on page 4 reads 完成 again, so a new result needs another finish.
    w.next(4);
    EXPECT_EQ(w.nextCaption(), "完成");
}

// In the window, with another tab in front, Timer_Life still rewrites the
// countdown.
TEST(LifePanelInTheWindow, CountdownAdvancesBehindAnotherTab)
{
    // The window builds its own panels, so the clock is set here before construction instead of
    // through LifeWindow.
    SetClock clock(at(2024, 5, 17, 10, 30, 15));
    RecordingVoice voice;
    Form_Main window(qEnvironmentVariable("TESSARO_APP_DIR"), Settings::shipped(), voice);
    window.Load();
    window.show();
    // Tab 9 holds the life panel, the same one that panel(9) returns below.
    window.tabs().SwitchTab(9);
    auto *next = window.findChild<QPushButton *>("Command_Life_NextPage");
    // Four presses reach the personal data, and the fifth finishes and starts Timer_Life.
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(next, Qt::LeftButton);
    auto *countdown = window.findChild<QLabel *>("Label_Life_Tips(7)");
    EXPECT_EQ(countdown->text(), "您距离死亡还有：12 年 8 月 0 日 13 时 29 分 45 秒");

    window.tabs().SwitchTab(7);
    QWidget *picture = window.panel(9);
    // childAt the panel's centre returns a widget of the front tab, which shows the life panel is
    // covered while its timer ticks.
    EXPECT_FALSE(picture->isAncestorOf(window.childAt(picture->geometry().center()))) << "the life panel is behind";
    clock.reading = at(2024, 5, 17, 10, 30, 18);
    // Found by its object name through the whole window, so the test ticks the panel's own timer
    // without reaching into the panel.
    auto *timerLife = window.findChild<QTimer *>("Timer_Life");
    ASSERT_TRUE(timerLife);
    tick(*timerLife);
    EXPECT_EQ(countdown->text(), "您距离死亡还有：12 年 8 月 0 日 13 时 29 分 42 秒");
    EXPECT_EQ(timerLife->interval(), 1000);
}

} // namespace
