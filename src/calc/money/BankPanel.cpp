#include "calc/money/BankPanel.h"

#include "calc/money/BankCalc.h"
#include "calc/NumberText.h"
#include "forms/Clock.h"

namespace 银行利息计算 {

namespace {

using namespace panel;
using forms::DropDownList;
using forms::LineStyle;

// Text_Bank_Value. The typed term's fields 2, 3, 4 share the second row's
// caption, label 4.
constexpr FieldRow kFields[] = {
    // index, caption (label, text, left, width, top), unit (label, text, left, width, top), tool tip, design text, kind, colour, place, width, required
    {Amount,          {2, u"存款金额：", 4260},                      {3, u"元"},              u"存款金额",         u"0",    Entry::Input,  kBlack, 5745, 570, 0, true},
    {Rate,            {6, u"存款利率(年利率)：", 4080, 1680},        {7, u"%"},               u"存款利率(年利率)", u"0.36", Entry::Locked, kGrey,  5745, 1455},
    {Years,           {},                                            {},                      u"年",               u"0",    Entry::Input,  kBlack, 1905, 1020, 735},
    {Months,          {},                                            {},                      u"月",               u"0",    Entry::Input,  kBlack, 2670, 1020, 585},
    {Days,            {},                                            {},                      u"日",               u"0",    Entry::Input,  kBlack, 3270, 1020, 585},
    {Interest,        {10, u"累计利息：", 225, 1680},                {9, u"元"},              u"存款利息",         u"0",    Entry::Locked, kBlack, 1905, 3450},
    {Total,           {12, u"本息合计：", 4080, 1680, 3495},         {11, u"元", 0, 0, 3495}, u"本息合计",         u"0",    Entry::Locked, kBlack, 5745, 3480},
    {MonthlyInterest, {13, u"每月利息：", 225, 1680},                {14, u"元"},             u"每月利息",         u"0",    Entry::Locked, kBlack, 1905, 3870},
    {RolloverRate,    {17, u"约转利率(年利率)：", 4080, 1680, 1920}, {18, u"%", 0, 0, 1920},  u"存款利率(年利率)", u"0.36", Entry::Locked, kGrey,  5745, 1890},
};

constexpr int kTermFieldLength = 2;

// The term list is filled per kind, the dates at start-up. The date lists
// and the term list share the second row's caption, so each carries a name of
// its own.
// name, caption (label, text, left, width, top), tool tip, items, place and size, name without a caption
constexpr ListRow kKindList{u"Combo_Bank_存款种类", {1, u"存款种类：", 405, 0, 615}, u"存款种类", kKindItems,
                            {1905, 570, 1935, 300}};
constexpr ListRow kTermList{u"Combo_Bank_期限种类", {}, {}, {}, {1905, 1020, 1935, 300}, u"期限种类"};
constexpr ListRow kRolloverList{u"Combo_Bank_约定转存", {16, u"转存期限种类：", 225, 1680, 1920}, {}, kRolloverItems,
                                {1890, 1860, 1935, 300}};
constexpr ListRow kStartYearList{u"Combo_Bank_起存日期_年", {}, u"年", {}, {1905, 1020, 735, 300}, u"起存日期年"};
constexpr ListRow kStartMonthList{u"Combo_Bank_起存日期_月", {}, u"月", {}, {2655, 1020, 585, 300}, u"起存日期月"};
constexpr ListRow kStartDayList{u"Combo_Bank_起存日期_日", {}, u"日", {}, {3225, 1020, 585, 300}, u"起存日期日"};
constexpr ListRow kEndYearList{u"Combo_Bank_结束日期_年", {}, u"年", {}, {5745, 990, 735, 300}, u"结束日期年"};
constexpr ListRow kEndMonthList{u"Combo_Bank_结束日期_月", {}, u"月", {}, {6480, 990, 585, 300}, u"结束日期月"};
constexpr ListRow kEndDayList{u"Combo_Bank_结束日期_日", {}, u"日", {}, {7065, 990, 585, 300}, u"结束日期日"};
constexpr const ListRow *kLists[] = {&kKindList,      &kTermList,       &kRolloverList,
                                     &kStartYearList, &kStartMonthList, &kStartDayList,
                                     &kEndYearList,   &kEndMonthList,   &kEndDayList};

constexpr int kRowCaption = 4; // its text follows the kind
constexpr int kEndDateCaption = 5;

constexpr LabelRow kLabels[] = {
    {0, u"计算公式 - 银行利息计算", {180, 120, 0, 255}, Font::Heading},
    {kRowCaption, u"起存日期：", {405, 1050, 1500, 0}, Font::Plain, kLabelColor, Qt::AlignRight},
    {kEndDateCaption, u"结束日期：", {4260, 1050, 1500, 0}, Font::Plain, kLabelColor, Qt::AlignRight},
    {8, u"计算结果", {180, 3150, 0, 255}, Font::Heading},
    {15, u"利率输入选择：", {225, 1500, 1680, 0}, Font::Plain, kLabelColor, Qt::AlignRight},
};

constexpr OptionRow kAutomaticRate{u"Option_Bank_利率自动修改", u"自动", {}, {1905, 1455, 675, 285}, true};
constexpr OptionRow kManualRate{u"Option_Bank_利率手动修改", u"手动", {}, {3165, 1455, 675, 285}};
constexpr const OptionRow *kOptions[] = {&kAutomaticRate, &kManualRate};

// 计算, 重置↑ and 归零↓ (name, left), and their top.
constexpr TrioRow kTrio{{u"Command_Bank_WorkOut", 3840}, {u"Command_Bank_Reset", 5145},
                        {u"Command_Bank_Zero", 6450}, 2460};

// The dotted line has no colour of its own: window text black.
constexpr LineRow kLines[] = {
    {u"Line_Bank_Split1", 0, 0, 8760, 390, kBlack, LineStyle::Dotted},
    {u"Line_Bank_Split2", 2, 0, 8580, 3015, kLineColor, LineStyle::Solid},
};

Tables bankTables()
{
    return {
        .style = {.array = u"Text_Bank_Value", .labels = u"Label_Bank_Tips"},
        .rules = bankFieldRules(),
        .fields = kFields,
        .labels = kLabels,
        .lists = kLists,
        .options = kOptions,
        .lines = kLines,
        .trio = &kTrio,
    };
}

// "1" to "last", without leading zeros.
QStringList numberTexts(int last)
{
    QStringList texts;
    for (int n = 1; n <= last; ++n)
        texts << QString::number(n);
    return texts;
}

QStringList itemsOf(std::span<const Term> terms)
{
    QStringList items;
    for (const Term &term : terms)
        items << term.item.toString();
    return items;
}

// Selecting beyond the end of a list fails; the list keeps what it had.
void selectIfThere(DropDownList *list, int index)
{
    if (index >= 0 && index < list->count())
        list->setListIndex(index);
}

void setShown(const QList<QWidget *> &controls, bool shown)
{
    for (QWidget *control : controls)
        control->setVisible(shown);
}

} // namespace

FieldRules bankFieldRules()
{
    const QList<int> typed = {Amount, Rate, Years, Months, Days, RolloverRate};
    return {
        .keyFilter = typed,
        .deleteSound = typed,
        .selectAll = FieldRules::SelectAll::OnFocus,
        .zero = indexRange(Interest, MonthlyInterest),
        .reset = {{Amount, QStringLiteral("0")}, {Rate, QStringLiteral("0.36")}},
    };
}

BankPanel::BankPanel(const PanelContext &context)
    : controls(context.surface, bankTables(), context.voice), kindList(controls.built(kKindList)),
      termList(controls.built(kTermList)), rolloverList(controls.built(kRolloverList)),
      startYear(controls.built(kStartYearList)), startMonth(controls.built(kStartMonthList)),
      startDay(controls.built(kStartDayList)), endYear(controls.built(kEndYearList)),
      endMonth(controls.built(kEndMonthList)), endDay(controls.built(kEndDayList)),
      automaticRate(controls.built(kAutomaticRate)), manualRate(controls.built(kManualRate)),
      dateControls_{startYear, startMonth, startDay, controls.label(kEndDateCaption), endYear, endMonth, endDay},
      termFields_{fields.field(Years), fields.field(Months), fields.field(Days)},
      monthlyRow_{controls.label(13), fields.field(MonthlyInterest), controls.label(14)},
      rolloverRow_{controls.label(16), rolloverList, controls.label(17), fields.field(RolloverRate),
                   controls.label(18)}
{
    for (int index : {Years, Months, Days})
        fields.field(index)->setMaxLength(kTermFieldLength);
    controls.label(kEndDateCaption)->setBuddy(endYear);
    // The style's default margin would cut the year's last digit in a list
    // this narrow.
    for (DropDownList *list : {startYear, endYear})
        list->setStyleSheet(QStringLiteral("QComboBox { padding-left: 1px; }"));
}

void BankPanel::bind()
{
    bindFieldArray(fields);
    for (int index : {Years, Months, Days})
        fields.field(index)->onLostFocus = [this] { ApplyBankTermRate(); };
    controls.bindTrio([this] { WorkOutBank(); }, [this] { ResetInputs(); });
    QObject::connect(automaticRate, &QRadioButton::clicked, [this] { SetBankRateMode(RateMode::Automatic); });
    QObject::connect(manualRate, &QRadioButton::clicked, [this] { SetBankRateMode(RateMode::Manual); });
    kindList->onClick = [this] { ApplyBankKind(); };
    termList->onClick = [this] { ApplyBankTerm(); };
    rolloverList->onClick = [this] { ApplyBankRollover(); };
    startMonth->onClick = [this] { FillBankDays(startYear, startMonth, startDay); };
    endMonth->onClick = [this] { FillBankDays(endYear, endMonth, endDay); };
}

// Both dates start at today; the refills of steps 4 and 6 count toward
// DaySelectCount, which then starts again from -1 for the two of step 9.
void BankPanel::InitBankPanel()
{
    kindList->setListIndex(Current);
    todayParts_ = forms::Now().toString(QStringLiteral("yyyy|MM|dd")).split(u'|');
    fillYears(startYear);
    fillMonths(startMonth);
    fillYears(endYear);
    fillMonths(endMonth);
    rolloverList->setListIndex(0);
    daySelectCount_ = -1;
    startMonth->onClick();
    endMonth->onClick();
}

// The current year, then the one before it; the current year selected.
void BankPanel::fillYears(DropDownList *list)
{
    const QString year = todayParts_.value(0);
    list->refill({year, QString::number(year.toInt() - 1)});
    list->setListIndex(0);
}

// Today's month selected, which refills the date's days.
void BankPanel::fillMonths(DropDownList *list)
{
    list->refill(numberTexts(12));
    list->setListIndex(todayParts_.value(1).toInt() - 1);
}

void BankPanel::ApplyBankKind()
{
    const KindLayout *layout = LayoutOf(kindList->listIndex());
    if (!layout)
        return;
    controls.label(kRowCaption)->setText(layout->rowCaption.toString());
    controls.label(kRowCaption)->setBuddy(firstOfRow(layout->row));
    setShown(dateControls_, layout->row == SecondRow::Dates);
    setShown(termFields_, layout->row == SecondRow::TypedTerm);
    termList->setVisible(layout->row == SecondRow::TermList);
    setShown(monthlyRow_, layout->monthlyRow);
    setShown(rolloverRow_, layout->rolloverRow);
    if (!layout->rate.isEmpty())
        fields.setText(Rate, layout->rate.toString());
    if (layout->row == SecondRow::TermList) {
        termList->refill(itemsOf(layout->terms));
        termList->setListIndex(0);
    }
}

// What the second row's caption names.
QWidget *BankPanel::firstOfRow(SecondRow row) const
{
    switch (row) {
    case SecondRow::Dates: return startYear;
    case SecondRow::TypedTerm: return fields.field(Years);
    case SecondRow::TermList: return termList;
    }
    return nullptr;
}

void BankPanel::ApplyBankTerm()
{
    if (const auto rate = RateOfTerm(kindList->listIndex(), termList->listIndex()))
        fields.setText(Rate, *rate);
}

void BankPanel::ApplyBankRollover()
{
    if (const auto rate = RateOfRollover(rolloverList->listIndex()))
        fields.setText(RolloverRate, *rate);
}

// The refilled day list has nothing selected; while DaySelectCount is 2 or
// less, both dates then get today's day where their month has it.
void BankPanel::FillBankDays(DropDownList *yearList, DropDownList *monthList, DropDownList *dayList)
{
    dayList->refill(
        numberTexts(DaysInMonth(WholeNumberOf(yearList->currentText()), WholeNumberOf(monthList->currentText()))));
    if (daySelectCount_ > 2)
        return;
    const int today = todayParts_.value(2).toInt() - 1;
    selectIfThere(startDay, today);
    selectIfThere(endDay, today);
    ++daySelectCount_;
}

void BankPanel::SetBankRateMode(RateMode mode)
{
    const bool automatic = mode == RateMode::Automatic;
    for (int index : {Rate, RolloverRate}) {
        fields.field(index)->setLocked(automatic);
        forms::setTextColor(fields.field(index), automatic ? kGrey : kBlack);
    }
}

void BankPanel::ApplyBankTermRate()
{
    const auto reads = [this](int index) { return numtext::leadingNumber(fields.text(index)); };
    if (const auto rate = RateOfTypedTerm(reads(Years), reads(Months), reads(Days)))
        fields.setText(Rate, *rate);
}

void BankPanel::WorkOutBank()
{
    const Choices choices{
        .kind = kindList->listIndex(),
        .term = termList->currentText(),
        .rollover = rolloverList->currentText(),
        .start = {startYear->currentText(), startMonth->currentText(), startDay->currentText()},
        .end = {endYear->currentText(), endMonth->currentText(), endDay->currentText()},
        .currentYear = todayParts_.value(0),
    };
    controls.show(银行利息计算::WorkOutBank(controls.texts(), choices));
}

// Back to 活期 with its layout, then the amount and rate; the dates, the
// term, the rollover and the outputs stay.
void BankPanel::ResetInputs()
{
    kindList->setListIndex(Current);
    fields.ResetInputs();
}

} // namespace 银行利息计算
