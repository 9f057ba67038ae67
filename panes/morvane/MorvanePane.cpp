#include "MorvanePane.h"

#include "LoanControls.h"
#include "PrepaymentPlan.h"
#include "ResultsView.h"
#include "ScheduleView.h"
#include "kit/Look.h"
#include "kit/MandarinReading.h"
#include "kit/ReadAloudToggle.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <cmath>
#include <span>

namespace 房贷计算 {

namespace {

// The lists, their items in the order of LoanType, AmountMode and RateMode.
const char16_t *const kLoanTypes[] = {u"商业贷款", u"公积金贷款", u"组合贷款"};
const char16_t *const kAmountModes[] = {u"按贷款总额", u"按房价成数"};
const char16_t *const kRateModes[] = {u"固定利率", u"LPR加基点"};

constexpr int kMargin = 4;
constexpr int kColumnGap = 4;
constexpr int kInputsWidth = 210;
constexpr int kDefaultShare = 70;
constexpr int kDefaultYears = 30;
constexpr int kScrollMargin = 80; // what shows of the form around a widget scrolled to

// What the fields hold at first.
const std::pair<Field, const char16_t *> kDefaults[] = {
    {Field::CommercialRate, kDefaultCommercialRate},
    {Field::Lpr, kDefaultLpr},
    {Field::BasisPoints, kDefaultBasisPoints},
    {Field::FundRate, kDefaultFundRate},
};

// What the rate fields are, with their defaults to check.
const std::pair<Field, const char16_t *> kRateTips[] = {
    {Field::CommercialRate, u"年利率，默认 4.9% 为参考值，请按贷款合同填写"},
    {Field::Lpr, u"5年期以上贷款市场报价利率，默认 3.5% 为 2025年5月公布的参考值，请以最新公布为准"},
    {Field::BasisPoints, u"1 个基点为 0.01%，可为负数：-30 即 LPR 减 0.3%"},
    {Field::FundRate, u"年利率，默认 2.6% 为 2025年5月起首套房5年以上的参考值，请以贷款合同或最新公布为准"},
};

// What a worked-out field comes from, said while it is empty.
QString derivedPlaceholder(Field f)
{
    return f == Field::EffectiveRate ? QStringLiteral("由LPR和基点算出") : QStringLiteral("由房价和成数算出");
}

// The whole pane's look on top of the kit's: field boxes, problem texts, the
// figures' boxes, the plan, the schedule and thin scroll bars.
const char *const kStyle = R"(
QLineEdit, QDateEdit { background: #ffffff; border: 1px solid #b4cfe6; border-radius: 2px; padding: 1px 3px; color: #1a1a1a; }
QLineEdit:focus, QDateEdit:focus { border-color: #066cd2; }
QLineEdit:read-only { background: #f2f7fc; }
QLineEdit:disabled, QDateEdit:disabled { background: #f4f4f4; color: #a0a8b0; border-color: #d6dde4; }
QLineEdit[problem="true"], QDateEdit[problem="true"], QTableView[problem="true"] { border-color: #d23c3c; }
QLabel[paneRole="problem"] { color: #c62828; }
QLabel[paneRole="note"] { color: #7a8a99; }
QPushButton[paneTool="true"] { font-size: 12px; padding: 2px 8px; }
QTableView { background: #ffffff; border: 1px solid #d6e4f0; gridline-color: #e3edf6; selection-background-color: #dcebf8;
             selection-color: #1a1a1a; }
QHeaderView::section { background: #eef4fa; border: none; border-bottom: 1px solid #b4cfe6; padding: 2px 4px;
                       color: #066cd2; }
QScrollArea { background: transparent; border: none; }
QScrollBar:vertical { width: 8px; background: transparent; margin: 0; }
QScrollBar:horizontal { height: 8px; background: transparent; margin: 0; }
QScrollBar::handle { background: #b4cfe6; border-radius: 3px; min-height: 24px; min-width: 24px; }
QScrollBar::add-line, QScrollBar::sub-line { height: 0; width: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
)";

// A list under its caption's name on a new row of the grid.
QComboBox *addList(QGridLayout *grid, const QString &name, std::span<const char16_t *const> items)
{
    QWidget *box = grid->parentWidget();
    QLabel *label = caption(name, box);
    auto *combo = new QComboBox(box);
    combo->setObjectName(QStringLiteral("Combo_Loan_") + name);
    combo->setAccessibleName(name);
    for (const char16_t *item : items)
        combo->addItem(text(item));
    label->setBuddy(combo); // Qt names a list by its current item; the buddy names it for screen readers
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(combo, row, 1, 1, 2);
    return combo;
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isPlanField(Field f)
{
    return f == Field::PrepayAfter || f == Field::PrepayAmount;
}

// The fields a worked-out field is worked out from.
bool feedsDerived(Field f)
{
    switch (f) {
    case Field::HousePrice:
    case Field::Share:
    case Field::FundAmount:
    case Field::Lpr:
    case Field::BasisPoints: return true;
    default: return false;
    }
}

} // namespace

MorvanePane::MorvanePane(QWidget *panel) : QWidget(panel), voice_(panel, this)
{
    setObjectName(QStringLiteral("Pane_Loan"));
    setAccessibleName(QStringLiteral("房贷计算"));
    panekit::applyLook(this);
    setStyleSheet(styleSheet() + QString::fromLatin1(kStyle));

    // Built in reading order, which is also the order Tab moves in.
    auto *columns = new QHBoxLayout(this);
    columns->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    columns->setSpacing(kColumnGap);
    columns->addWidget(makeInputs());
    results_ = new ResultsView(this);
    schedule_ = new ScheduleView(this);
    auto *right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(results_);
    right->addWidget(schedule_, 1);
    columns->addLayout(right, 1);
    applyLoanKind();
}

// The form, scrolling when it is longer than the panel, and 计算 under it.
QWidget *MorvanePane::makeInputs()
{
    auto *left = new QWidget(this);
    left->setFixedWidth(kInputsWidth);
    auto *inputs = new QVBoxLayout(left);
    inputs->setContentsMargins(0, 0, 0, 0);
    inputs->setSpacing(6);
    scroll_ = new QScrollArea(left);
    scroll_->setObjectName(QStringLiteral("Scroll_Loan_输入"));
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidget(makeForm());
    // The panel's colour shows through: the scroll area would fill the form and its viewport.
    scroll_->widget()->setAutoFillBackground(false);
    scroll_->viewport()->setAutoFillBackground(false);
    inputs->addWidget(scroll_, 1);
    inputs->addLayout(makeButtons(left));
    return left;
}

QWidget *MorvanePane::makeForm()
{
    auto *box = new QWidget;
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 1, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(5);
    grid->setColumnStretch(1, 1);

    type_ = addList(grid, QStringLiteral("贷款类型"), kLoanTypes);
    mode_ = addList(grid, QStringLiteral("计算方式"), kAmountModes);
    for (Field f : {Field::HousePrice, Field::Share, Field::DownPayment, Field::Amount, Field::CommercialAmount,
                    Field::FundAmount})
        addField(grid, f);
    rates_ = addList(grid, QStringLiteral("利率方式"), kRateModes);
    rates_->setToolTip(QStringLiteral("商业贷款按固定利率，或按 LPR 加基点（执行利率 = LPR + 基点 ÷ 100）"));
    ratesRow_ << rates_ << grid->itemAtPosition(grid->rowCount() - 1, 0)->widget();
    for (QComboBox *combo : {type_, mode_, rates_})
        connect(combo, &QComboBox::currentIndexChanged, this, &MorvanePane::applyLoanKind);
    for (Field f : {Field::CommercialRate, Field::Lpr, Field::BasisPoints, Field::EffectiveRate, Field::FundRate})
        addField(grid, f);
    addRateNote(grid);
    addTerms(grid);
    addFirstPayment(grid);
    addPrepayment(grid);
    grid->setRowStretch(grid->rowCount(), 1);
    setDefaults();
    return box;
}

// Caption, field and unit on one row; the field's problem on the row below.
void MorvanePane::addField(QGridLayout *grid, Field f)
{
    const FieldRow row = addFieldRow(grid, fieldName(f), fieldUnit(f));
    rows_[size_t(f)] = {row.caption, row.edit, row.unit};
    takeField(f, row.edit, row.problem);
}

// Every field: heard as typed, its problem gone when it is mended, Enter computes.
void MorvanePane::takeField(Field f, QLineEdit *edit, QLabel *problem)
{
    fields_[size_t(f)] = edit;
    problems_[size_t(f)] = problem;
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, [this, f] {
        clearProblem(f);
        if (isPlanField(f))
            plan_->clearProblem();
    });
    connect(edit, &QLineEdit::returnPressed, this, &MorvanePane::workOut);
    if (feedsDerived(f))
        connect(edit, &QLineEdit::textChanged, this, &MorvanePane::refreshDerived);
}

// The terms, each followed by its unit, and the choice of years or months
// for them all.
void MorvanePane::addTerms(QGridLayout *grid)
{
    for (Field f : {Field::Term, Field::CommercialTerm, Field::FundTerm}) {
        addField(grid, f);
        termUnits_ << static_cast<QLabel *>(rows_[size_t(f)].back());
    }
    QWidget *form = grid->parentWidget();
    QLabel *label = caption(QStringLiteral("期限单位"), form); // first: screen readers read in the order built
    unit_ = new QButtonGroup(form);
    auto *options = new QHBoxLayout;
    options->setContentsMargins(0, 0, 0, 0);
    options->addWidget(option(QStringLiteral("年"), unit_, int(TermUnit::Years), form));
    options->addWidget(option(QStringLiteral("月"), unit_, int(TermUnit::Months), form));
    options->addStretch(1);
    unit_->button(int(TermUnit::Years))->setChecked(true);
    connect(unit_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            changeTermUnit(TermUnit(id));
    });
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addLayout(options, row, 1, 1, 2);
    showTermUnit(TermUnit::Years);
}

// Under the rates: their defaults are reference values only.
void MorvanePane::addRateNote(QGridLayout *grid)
{
    auto *note = new QLabel(QStringLiteral("默认利率为参考值，请以贷款合同或最新公布的利率为准"), grid->parentWidget());
    note->setObjectName(QStringLiteral("Label_Loan_利率说明"));
    note->setProperty("paneRole", QStringLiteral("note"));
    note->setWordWrap(true);
    grid->addWidget(note, grid->rowCount(), 0, 1, 3);
}

// 首次还款日期, ticked to give the payments dates; the same day next month at first.
void MorvanePane::addFirstPayment(QGridLayout *grid)
{
    QWidget *form = grid->parentWidget();
    const QString name = QStringLiteral("首次还款日期");
    dated_ = new QCheckBox(name, form);
    dated_->setObjectName(QStringLiteral("Check_Loan_") + name);
    dated_->setAccessibleName(QStringLiteral("设置") + name);
    dated_->setToolTip(QStringLiteral("勾选后排出每期的还款日期：提前还款按日期填写，年度汇总按自然年"));
    firstPayment_ = new QDateEdit(defaultFirstPayment(QDate::currentDate()), form);
    firstPayment_->setObjectName(QStringLiteral("Date_Loan_") + name);
    firstPayment_->setAccessibleName(name);
    firstPayment_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    firstPayment_->setCalendarPopup(true);
    firstPayment_->setToolTip(QStringLiteral("以后每期同日还款；某月没有这一天时为该月最后一天"));
    firstPayment_->setEnabled(false);
    const int row = grid->rowCount();
    grid->addWidget(dated_, row, 0, Qt::AlignRight);
    grid->addWidget(firstPayment_, row, 1, 1, 2);
    connect(dated_, &QCheckBox::toggled, this, &MorvanePane::datesChanged);
    connect(firstPayment_, &QDateEdit::dateChanged, this, &MorvanePane::datesChanged);
}

void MorvanePane::addPrepayment(QGridLayout *grid)
{
    prepay_ = new QCheckBox(QStringLiteral("提前还款"), grid->parentWidget());
    prepay_->setObjectName(QStringLiteral("Check_Loan_提前还款"));
    prepay_->setAccessibleName(prepay_->text());
    prepay_->setToolTip(QStringLiteral("在某些期还款时多还一笔本金，最多 %1 笔").arg(kMaxPrepayments));
    grid->addWidget(prepay_, grid->rowCount(), 0, 1, 3);
    plan_ = new PrepaymentPlan(grid, this);
    for (Field f : {Field::PrepayAfter, Field::PrepayAmount})
        takeField(f, plan_->fieldRow(f).edit, plan_->fieldRow(f).problem);
    connect(prepay_, &QCheckBox::toggled, this, &MorvanePane::openPlan);
}

// 计算 and the reading toggle under the form.
QHBoxLayout *MorvanePane::makeButtons(QWidget *box)
{
    auto *workOut = new QPushButton(QStringLiteral("计算"), box);
    workOut->setObjectName(QStringLiteral("Command_Loan_WorkOut"));
    workOut->setAccessibleName(workOut->text());
    workOut->setProperty("keyRole", QStringLiteral("equals"));
    workOut->setAutoDefault(false);
    workOut->setMinimumHeight(30);
    connect(workOut, &QPushButton::clicked, this, &MorvanePane::workOut);
    reading_ = new panekit::ReadAloudToggle(QStringLiteral("Check_Loan_朗读"), voice_, box);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(workOut, 1);
    buttons->addWidget(reading_);
    return buttons;
}

void MorvanePane::setDefaults()
{
    field(Field::Share)->setText(QString::number(kDefaultShare));
    for (const auto &[f, value] : kDefaults)
        field(f)->setText(text(value));
    for (const auto &[f, tip] : kRateTips)
        field(f)->setToolTip(text(tip));
    for (Field f : {Field::Term, Field::CommercialTerm, Field::FundTerm})
        field(f)->setText(QString::number(kDefaultYears));
}

// The plan shows and takes input only while 提前还款 is ticked.
void MorvanePane::openPlan(bool open)
{
    plan_->setOpen(open);
    if (!open) {
        for (Field f : {Field::PrepayAfter, Field::PrepayAmount})
            clearProblem(f);
        plan_->clearProblem();
        return;
    }
    showInForm(field(Field::PrepayAmount));
}

// Scrolls the form to the widget, with what was just shown or hidden laid out first.
void MorvanePane::showInForm(QWidget *w)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    scroll_->ensureWidgetVisible(w, 0, kScrollMargin);
}

void MorvanePane::datesChanged()
{
    firstPayment_->setEnabled(dated_->isChecked());
    plan_->clearProblem();
    plan_->setFirstPayment(dated_->isChecked() ? firstPayment_->date() : QDate());
}

Request MorvanePane::request() const
{
    Request q;
    q.type = LoanType(type_->currentIndex());
    q.mode = AmountMode(mode_->currentIndex());
    q.rates = RateMode(rates_->currentIndex());
    q.unit = TermUnit(unit_->checkedId());
    q.prepay = prepay_->isChecked();
    q.plan = plan_->rows();
    if (dated_->isChecked())
        q.firstPayment = firstPayment_->date();
    for (int i = 0; i < kFormFieldCount; ++i)
        q.texts[size_t(i)] = fields_[size_t(i)]->text();
    return q;
}

void MorvanePane::workOut()
{
    clearProblems();
    const Request q = request();
    const auto out = calculate(q);
    if (const auto *problem = std::get_if<Problem>(&out)) {
        showProblem(*problem);
        return;
    }
    const Result &result = std::get<Result>(out);
    results_->showFigures(result, q.prepay, q.firstPayment.isValid());
    schedule_->showSchedules(result);
    if (result.note) {
        plan_->pick(result.note->row);
        markProblem(*result.note);
    }
    if (reading_->isChecked())
        voice_.say(panekit::readingSounds(yuan(result.of(schedule_->method()).firstPayment)));
}

// The fields that stand for this loan type, amount mode and way of giving
// the rate; an amount worked out from the house price shows in place of the
// typed one, which comes back when the mode changes back.
void MorvanePane::applyLoanKind()
{
    const auto type = LoanType(type_->currentIndex());
    const auto mode = AmountMode(mode_->currentIndex());
    const auto rates = RateMode(rates_->currentIndex());
    for (QWidget *w : std::as_const(ratesRow_))
        w->setVisible(type != LoanType::Fund);
    for (int i = 0; i < kFormFieldCount; ++i) {
        const Field f = Field(i);
        setRowShown(f, isShown(type, mode, f, rates));
        setDerived(f, isDerived(type, mode, f));
    }
    refreshDerived();
}

void MorvanePane::setRowShown(Field f, bool shown)
{
    for (QWidget *w : std::as_const(rows_[size_t(f)]))
        w->setVisible(shown);
    if (!shown)
        clearProblem(f);
}

void MorvanePane::setDerived(Field f, bool derived)
{
    QLineEdit *edit = field(f);
    if (derived == edit->isReadOnly())
        return;
    clearProblem(f);
    if (derived) {
        typed_[size_t(f)] = edit->text();
        edit->setReadOnly(true);
        edit->setPlaceholderText(derivedPlaceholder(f));
    } else {
        edit->setReadOnly(false);
        edit->setPlaceholderText(QString());
        edit->setText(typed_[size_t(f)]);
    }
}

void MorvanePane::refreshDerived()
{
    const Request q = request();
    for (int i = 0; i < kFormFieldCount; ++i) {
        const Field f = Field(i);
        if (isDerived(q.type, q.mode, f) && isShown(q.type, q.mode, f, q.rates))
            field(f)->setText(derivedText(q, f));
    }
}

// The problem in red under its field, which screen readers hear with the field.
void MorvanePane::markProblem(const Problem &p)
{
    QLabel *label = problems_[size_t(p.field)];
    label->setText(p.message);
    label->show();
    QLineEdit *edit = field(p.field);
    edit->setProperty("problem", true);
    edit->setAccessibleDescription(p.message);
    repolish(edit);
}

// A problem with the plan shows beside its list, any other under its field.
void MorvanePane::showProblem(const Problem &p)
{
    if (isPlanField(p.field)) {
        plan_->showProblem(p);
    } else {
        markProblem(p);
        QLineEdit *edit = field(p.field);
        edit->setFocus();
        edit->selectAll();
    }
    if (QWidget *focused = focusWidget())
        showInForm(focused);
}

void MorvanePane::clearProblem(Field f)
{
    QLabel *label = problems_[size_t(f)];
    if (!label || label->isHidden())
        return;
    label->hide();
    label->clear();
    QLineEdit *edit = field(f);
    edit->setProperty("problem", false);
    edit->setAccessibleDescription(QString());
    repolish(edit);
}

void MorvanePane::clearProblems()
{
    for (int i = 0; i < kFieldCount; ++i)
        clearProblem(Field(i));
    plan_->clearProblem();
}

// 30 年 is 360 月 and back; a term that does not convert stays as typed.
void MorvanePane::changeTermUnit(TermUnit unit)
{
    for (Field f : {Field::Term, Field::CommercialTerm, Field::FundTerm}) {
        QLineEdit *edit = field(f);
        bool whole = false;
        const int n = edit->text().trimmed().toInt(&whole);
        if (whole && unit == TermUnit::Months)
            edit->setText(QString::number(n * 12));
        else if (whole && n % 12 == 0)
            edit->setText(QString::number(n / 12));
        clearProblem(f);
    }
    showTermUnit(unit);
}

void MorvanePane::showTermUnit(TermUnit unit)
{
    for (QLabel *label : std::as_const(termUnits_))
        label->setText(unit == TermUnit::Years ? QStringLiteral("年") : QStringLiteral("月"));
}

// Up and Down move the share to the next whole 成 within 10 % … 90 %; a
// share beyond those stays.
void MorvanePane::stepShare(int steps)
{
    QLineEdit *edit = field(Field::Share);
    const std::optional<panekit::Number> now = panekit::readNumber(edit->text().trimmed().remove(u'%'));
    int next = kDefaultShare;
    if (now) {
        const double tens = now->get_d() / kShareStep;
        next = int(steps > 0 ? std::floor(tens + steps) : std::ceil(tens + steps)) * kShareStep;
        if (next < kLowestShare || next > kHighestShare)
            return;
    }
    edit->setText(QString::number(next));
    clearProblem(Field::Share);
}

// Keys are heard as in the other panels: digits, the point, Backspace and Delete.
void MorvanePane::speakKey(const QLineEdit &edit, const QKeyEvent &e)
{
    if (edit.isReadOnly() || !edit.isEnabled())
        return;
    const QString typed = e.text();
    if (e.key() == Qt::Key_Backspace)
        voice_.play(QStringLiteral("退位.wav"));
    else if (e.key() == Qt::Key_Delete)
        voice_.play(QStringLiteral("清除.wav"));
    else if (typed == u".")
        voice_.play(QStringLiteral("点.wav"));
    else if (typed.size() == 1 && isAsciiDigit(typed[0]))
        voice_.play(typed + QStringLiteral(".wav"));
}

bool MorvanePane::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const auto &key = static_cast<const QKeyEvent &>(*e);
    if (watched == field(Field::Share) && (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down)) {
        stepShare(key.key() == Qt::Key_Up ? 1 : -1);
        return true;
    }
    if (const auto *edit = qobject_cast<const QLineEdit *>(watched))
        speakKey(*edit, key);
    return false;
}

} // namespace 房贷计算
