#include "calc/health/LifePanel.h"

#include "forms/Clock.h"

#include <QTimer>
#include <algorithm>

namespace 寿命计算 {

namespace {

using namespace panel;
using forms::LineStyle;

constexpr unsigned kBackColor = 0x00FBFDFB; // the panel's, under every page and question

// The captions of Command_Life_NextPage are the panel's state.
constexpr QStringView kNextCaption = u"下一页";
constexpr QStringView kFinishCaption = u"完成";
constexpr QStringView kRestartCaption = u"重新计算";

constexpr QStringView kAskAnswers = u"如您觉得是就请在前面打勾：";
constexpr QStringView kAskPersonalData = u"请选择您的性别和出生年月：";

// Label_Life_Tips
enum Tip : int {
    TitleTip = 0,
    PromptTip = 1,
    YearUnitTip = 4,
    MonthUnitTip = 5,
    DeathDateTip = 6,
    CountdownTip = 7,
    ResultHeadingTip = 8,
};

// Picture_Life_Page, all at one spot; each question page holds ten rows.
constexpr forms::TwipsRect kPagePlace{720, 1050, 6915, 4395};
constexpr int kQuestionWidth = 6915, kQuestionHeight = 285, kQuestionPitch = 450;

constexpr LabelRow kPanelLabels[] = {
    // index, caption, place and size (width 0: sized to its text), font, colour, alignment, array
    {TitleTip, u"计算公式 - 寿命计算", {180, 120, 1875, 180}, Font::Heading},
    {PromptTip, kAskAnswers, {450, 600, 0, 180}, Font::Heading},
    {4, u"说明：此页应用仅供参考", {5955, 5700, 1980, 180}, Font::Plain, kGrey, Qt::AlignLeft, u"Label_Bearing_Tips"},
};

constexpr ButtonRow kLastPageButton{u"Command_Life_LastPage", {u"上一页", {}}, {4200, 6450, 1725, 525}};
constexpr ButtonRow kNextPageButton{u"Command_Life_NextPage", {kNextCaption, {}}, {6210, 6450, 1725, 525}};
constexpr const ButtonRow *kButtons[] = {&kLastPageButton, &kNextPageButton};

// The dotted line has no colour of its own: window text black.
constexpr LineRow kLines[] = {
    {u"Line_Life_Split1", 0, 0, 8760, 390, kBlack, LineStyle::Dotted},
    {u"Line_Life_Split2", 0, 0, 8580, 6090, kLineColor, LineStyle::Solid},
};

// Page 4, in twips inside the page.
constexpr LabelRow kPersonalLabels[] = {
    // index, caption, place and size, font, colour, alignment
    {2, u"你的性别：", {1530, 480, 900, 180}},
    {3, u"出生年月：", {1530, 990, 900, 180}},
    {ResultHeadingTip, u"测试结果：", {1140, 1950, 975, 180}, Font::Heading},
    {DeathDateTip, u"您将于公元XXXX年XX月XX日去世", {900, 2640, 4950, 240}, Font::Large, kLabelColor,
     Qt::AlignHCenter},
    {CountdownTip, u"您距离死亡还有：XX年XX月XX日XX时XX分XX秒", {150, 3180, 6435, 240}, Font::Large, kRed,
     Qt::AlignHCenter},
};

// The load step fills both lists. "年" and "月" follow their lists and name
// them for assistive technology.
// name, caption (label, text, left, width, top), tool tip, items, place and size, accessible name
constexpr ListRow kYearList{u"Combo_Life_出生年月_年", {YearUnitTip, u"年", 3780, 180, 990}, {}, {},
                            {2610, 930, 1185, 300}, u"出生年份"};
constexpr ListRow kMonthList{u"Combo_Life_出生年月_月", {MonthUnitTip, u"月", 4860, 180, 990}, {}, {},
                             {3990, 930, 855, 300}, u"出生月份"};
constexpr const ListRow *kBirthLists[] = {&kYearList, &kMonthList};

// name, caption, tool tip, place and size, selected
constexpr OptionRow kMan{u"Option_Life_性别选择(0)", u"男性", {}, {2610, 420, 1300, 285}, true};
constexpr OptionRow kWoman{u"Option_Life_性别选择(1)", u"女性", {}, {3960, 420, 1300, 285}};
constexpr const OptionRow *kSexOptions[] = {&kMan, &kWoman};

Tables panelTables()
{
    return {.style = {.array = {}, .labels = u"Label_Life_Tips"},
            .rules = {},
            .fields = {},
            .labels = kPanelLabels,
            .buttons = kButtons,
            .lines = kLines};
}

Tables personalTables()
{
    return {.style = {.array = {}, .labels = u"Label_Life_Tips"},
            .rules = {},
            .fields = {},
            .labels = kPersonalLabels,
            .lists = kBirthLists,
            .options = kSexOptions};
}

// A check box fills with its background role, the button colour.
void fillBack(QWidget *w)
{
    QPalette palette = w->palette();
    palette.setColor(w->backgroundRole(), forms::bgr(kBackColor));
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

// Stopped at start; a tick a second while a result is live.
QTimer *makeTimerLife(QWidget *surface)
{
    auto *timer = new QTimer(surface);
    timer->setObjectName(QStringLiteral("Timer_Life"));
    timer->setInterval(1000);
    return timer;
}

// Page 0 shows at start.
std::array<forms::PictureBox *, kPageCount> makePages(QWidget *surface)
{
    std::array<forms::PictureBox *, kPageCount> pages{};
    for (int p = 0; p < kPageCount; ++p) {
        pages[p] = new forms::PictureBox(surface);
        pages[p]->setObjectName(forms::arrayName(QStringLiteral("Picture_Life_Page"), p));
        fillBack(pages[p]);
        forms::place(pages[p], kPagePlace);
        pages[p]->setHidden(p != 0);
    }
    return pages;
}

// Question i + 1 on page i / 10, row i % 10.
std::array<QCheckBox *, kQuestionCount> makeQuestions(const std::array<forms::PictureBox *, kPageCount> &pages)
{
    std::array<QCheckBox *, kQuestionCount> boxes{};
    for (int i = 0; i < kQuestionCount; ++i) {
        boxes[i] = new QCheckBox(kQuestions[i].caption.toString(), pages[i / kQuestionsPerPage]);
        boxes[i]->setObjectName(forms::arrayName(QStringLiteral("Check_Life_Questions"), i));
        fillBack(boxes[i]);
        forms::place(boxes[i], {0, kQuestionPitch * (i % kQuestionsPerPage), kQuestionWidth, kQuestionHeight});
    }
    return boxes;
}

} // namespace

LifePanel::LifePanel(const PanelContext &context)
    : pages(makePages(context.surface)), questions(makeQuestions(pages)),
      personal(pages[kPersonalPage], personalTables(), context.voice),
      controls(context.surface, panelTables(), context.voice),
      yearList(personal.built(kYearList)), monthList(personal.built(kMonthList)), man(personal.built(kMan)),
      woman(personal.built(kWoman)), lastPage(controls.built(kLastPageButton)),
      nextPage(controls.built(kNextPageButton)), timerLife(*makeTimerLife(context.surface))
{
    setResultShown(false);
    lastPage->setEnabled(false);
    personal.label(YearUnitTip)->setAccessibleName(yearList->accessibleName());
    personal.label(MonthUnitTip)->setAccessibleName(monthList->accessibleName());
    // Down the page: the sex, then the birth year and month.
    QWidget::setTabOrder(woman, yearList);
    QWidget::setTabOrder(yearList, monthList);
}

void LifePanel::bind()
{
    QObject::connect(nextPage, &QPushButton::clicked, [this] { LifeNextPage(); });
    QObject::connect(lastPage, &QPushButton::clicked, [this] { LifeLastPage(); });
    // Tied to a widget of the panel, so a tick never reaches a panel already gone.
    QObject::connect(&timerLife, &QTimer::timeout, nextPage, [this] { ShowLifeCountdown(); });
}

void LifePanel::InitLifePanel()
{
    yearList->addItems(BirthYearItems());
    monthList->addItems(BirthMonthItems());
    selectStartBirth();
}

// "下一页" turns a page forward, "完成" finishes, "重新计算" starts again.
void LifePanel::LifeNextPage()
{
    const QString caption = nextPage->text();
    if (caption == kNextCaption) {
        const int page = std::min(visiblePage() + 1, kPersonalPage);
        turnTo(page);
        if (page == kPersonalPage)
            nextPage->setText((timerLife.isActive() ? kRestartCaption : kFinishCaption).toString());
        lastPage->setEnabled(true);
    } else if (caption == kFinishCaption) {
        FinishLifeTest();
    } else if (caption == kRestartCaption) {
        ResetLifeTest();
    }
    ShowLifePrompt();
}

// From page 4 as well, while a result is live: forward again shows "重新计算".
void LifePanel::LifeLastPage()
{
    const int page = std::max(visiblePage() - 1, 0);
    turnTo(page);
    lastPage->setEnabled(page > 0);
    if (page == 0)
        nextPage->setFocus();
    nextPage->setText(kNextCaption.toString());
    nextPage->setEnabled(true);
    ShowLifePrompt();
}

// The answers are read here only: changing them while a result is live does
// not change it.
void LifePanel::FinishLifeTest()
{
    Answers ticked;
    for (int i = 0; i < kQuestionCount; ++i)
        ticked[i] = questions[i]->checkState() != Qt::Unchecked;
    LifeExpectancy = ExpectancyOf(ticked, woman->isChecked() ? Woman : Man);
    timerLife.start();
    setPersonalDataEnabled(false);
    ShowLifeCountdown();
    setResultShown(true);
    nextPage->setText(kRestartCaption.toString());
}

// The sex stays; the hidden result labels keep their last texts.
void LifePanel::ResetLifeTest()
{
    timerLife.stop();
    setPersonalDataEnabled(true);
    setResultShown(false);
    for (QCheckBox *box : questions)
        box->setChecked(false);
    selectStartBirth();
    turnTo(0);
    nextPage->setText(kNextCaption.toString());
    lastPage->setEnabled(false);
}

// Each tick, whether the labels show or not. One clock reading for both
// labels, so they always agree on the day.
void LifePanel::ShowLifeCountdown()
{
    const QDateTime now = forms::Now();
    const int year = yearList->currentText().toInt();
    const int month = monthList->currentText().toInt();
    personal.label(DeathDateTip)->setText(DateOfDeathText(LifeExpectancy, year, month, now));
    personal.label(CountdownTip)->setText(CountdownText(LifeExpectancy, year, month, now));
}

// After every click on either button.
void LifePanel::ShowLifePrompt()
{
    const QString caption = nextPage->text();
    const bool onPersonalData = caption == kRestartCaption || caption == kFinishCaption;
    controls.label(PromptTip)->setText((onPersonalData ? kAskPersonalData : kAskAnswers).toString());
}

int LifePanel::visiblePage() const
{
    return static_cast<int>(std::ranges::find_if(pages, [](const QWidget *page) { return !page->isHidden(); }) -
                            pages.begin());
}

void LifePanel::turnTo(int page)
{
    for (int p = 0; p < kPageCount; ++p)
        pages[p]->setHidden(p != page);
}

void LifePanel::selectStartBirth()
{
    yearList->setListIndex(yearList->findText(QString::number(kStartBirthYear)));
    monthList->setListIndex(monthList->findText(QString::number(kStartBirthMonth)));
}

void LifePanel::setPersonalDataEnabled(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{man, woman, yearList, monthList})
        w->setEnabled(enabled);
}

void LifePanel::setResultShown(bool shown)
{
    for (int tip : {ResultHeadingTip, DeathDateTip, CountdownTip})
        personal.label(tip)->setVisible(shown);
}

} // namespace 寿命计算
