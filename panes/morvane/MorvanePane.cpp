#include "MorvanePane.h"

#include "LoanControls.h"
#include "ResultsView.h"
#include "ScheduleView.h"
#include "kit/Look.h"
#include "kit/MandarinReading.h"
#include "kit/ReadAloudToggle.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <span>

namespace 房贷计算 {

namespace {

// The lists, their items in the order of LoanType and AmountMode.
const char16_t *const kLoanTypes[] = {u"商业贷款", u"公积金贷款", u"组合贷款"};
const char16_t *const kAmountModes[] = {u"按贷款总额", u"按房价成数"};

constexpr int kMargin = 6;
constexpr int kColumnGap = 6;
constexpr int kInputsWidth = 218;
constexpr int kDefaultShare = 70;

// The whole pane's look on top of the kit's: field boxes, problem texts, the
// figures' boxes and the schedule.
const char *const kStyle = R"(
QLineEdit { background: #ffffff; border: 1px solid #b4cfe6; border-radius: 2px; padding: 1px 3px; color: #1a1a1a; }
QLineEdit:focus { border-color: #066cd2; }
QLineEdit:read-only { background: #f2f7fc; }
QLineEdit:disabled { background: #f4f4f4; color: #a0a8b0; border-color: #d6dde4; }
QLineEdit[problem="true"] { border-color: #d23c3c; }
QGroupBox QLineEdit { padding: 1px 2px; }
QLabel[paneRole="problem"] { color: #c62828; }
QLabel[paneRole="note"] { color: #7a8a99; }
QGroupBox { border: 1px solid #b4cfe6; border-radius: 3px; margin-top: 9px; padding: 6px 2px 2px 2px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; color: #066cd2; font-weight: bold; }
QPushButton[paneTool="true"] { font-size: 12px; padding: 2px 8px; }
QTableView { background: #ffffff; border: none; gridline-color: #e3edf6; selection-background-color: #dcebf8;
             selection-color: #1a1a1a; }
QHeaderView::section { background: #eef4fa; border: none; border-bottom: 1px solid #b4cfe6; padding: 2px 4px;
                       color: #066cd2; }
)";

QLabel *caption(const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption + QStringLiteral("："), parent);
    label->setObjectName(QStringLiteral("Label_Loan_") + caption);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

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

// Under the rates: their defaults are only there to be edited.
void addRateNote(QGridLayout *grid)
{
    auto *note = new QLabel(QStringLiteral("利率为默认参考值，请按贷款合同修改"), grid->parentWidget());
    note->setObjectName(QStringLiteral("Label_Loan_利率说明"));
    note->setProperty("paneRole", QStringLiteral("note"));
    note->setWordWrap(true);
    grid->addWidget(note, grid->rowCount(), 0, 1, 3);
}

void repolish(QWidget *w)
{
    w->style()->unpolish(w);
    w->style()->polish(w);
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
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

QWidget *MorvanePane::makeInputs()
{
    auto *box = new QWidget(this);
    box->setFixedWidth(kInputsWidth);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(5);
    grid->setColumnStretch(1, 1);

    type_ = addList(grid, QStringLiteral("贷款类型"), kLoanTypes);
    mode_ = addList(grid, QStringLiteral("计算方式"), kAmountModes);
    for (QComboBox *combo : {type_, mode_})
        connect(combo, &QComboBox::currentIndexChanged, this, &MorvanePane::applyLoanKind);
    for (Field f : {Field::HousePrice, Field::Share, Field::Amount, Field::CommercialAmount, Field::FundAmount,
                    Field::CommercialRate, Field::FundRate})
        addField(grid, f);
    addRateNote(grid);
    addField(grid, Field::Term);
    addPrepayment(grid);
    grid->setRowStretch(grid->rowCount(), 1);
    QHBoxLayout *buttons = makeButtons(box);
    grid->addLayout(buttons, grid->rowCount(), 0, 1, 3);
    setDefaults();
    return box;
}

// Caption, field and unit on one row; the field's problem on the row below.
void MorvanePane::addField(QGridLayout *grid, Field f)
{
    QWidget *box = grid->parentWidget();
    const QString name = fieldName(f);
    QLabel *label = caption(name, box);
    auto *edit = new QLineEdit(box);
    edit->setObjectName(QStringLiteral("Text_Loan_") + name);
    edit->setAccessibleName(name);
    edit->setAlignment(Qt::AlignRight);
    edit->installEventFilter(this);
    fields_[size_t(f)] = edit;
    label->setBuddy(edit);
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    rows_[size_t(f)] = {label, edit};
    if (f == Field::Term) {
        grid->addWidget(makeTerm(), row, 1, 1, 2);
    } else {
        grid->addWidget(edit, row, 1);
        QLabel *unit = unitLabel(fieldUnit(f), name, box);
        grid->addWidget(unit, row, 2);
        rows_[size_t(f)] << unit;
    }
    addProblemLabel(grid, row + 1, f);

    connect(edit, &QLineEdit::textEdited, this, [this, f] { clearProblem(f); });
    connect(edit, &QLineEdit::returnPressed, this, &MorvanePane::workOut);
    if (f == Field::HousePrice || f == Field::Share || f == Field::FundAmount)
        connect(edit, &QLineEdit::textChanged, this, &MorvanePane::refreshDerived);
}

// Hidden until the field has a problem.
void MorvanePane::addProblemLabel(QGridLayout *grid, int row, Field f)
{
    auto *problem = new QLabel(grid->parentWidget());
    problem->setObjectName(QStringLiteral("Label_Loan_%1_提示").arg(fieldName(f)));
    problem->setProperty("paneRole", QStringLiteral("problem"));
    problem->setWordWrap(true);
    problem->hide();
    grid->addWidget(problem, row, 0, 1, 3);
    problems_[size_t(f)] = problem;
}

// The term in years or in months.
QWidget *MorvanePane::makeTerm()
{
    QLineEdit *edit = field(Field::Term);
    auto *box = new QWidget(edit->parentWidget());
    edit->setParent(box);
    edit->setFixedWidth(40);
    unit_ = new QButtonGroup(box);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(edit);
    row->addWidget(option(QStringLiteral("年"), unit_, int(TermUnit::Years), box));
    row->addWidget(option(QStringLiteral("月"), unit_, int(TermUnit::Months), box));
    row->addStretch(1);
    unit_->button(int(TermUnit::Years))->setChecked(true);
    connect(unit_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            changeTermUnit(TermUnit(id));
    });
    return box;
}

void MorvanePane::addPrepayment(QGridLayout *grid)
{
    QWidget *box = grid->parentWidget();
    prepay_ = new QCheckBox(QStringLiteral("提前还款"), box);
    prepay_->setObjectName(QStringLiteral("Check_Loan_提前还款"));
    prepay_->setAccessibleName(prepay_->text());
    prepay_->setToolTip(QStringLiteral("在某期还款时多还一笔本金"));
    grid->addWidget(prepay_, grid->rowCount(), 0, 1, 3);
    addField(grid, Field::PrepayAfter);
    addField(grid, Field::PrepayAmount);
    field(Field::PrepayAfter)->setToolTip(QStringLiteral("在这一期还款时一并提前还款"));
    QHBoxLayout *modes = makePrepayModes(box);
    grid->addLayout(modes, grid->rowCount(), 0, 1, 3);
    connect(prepay_, &QCheckBox::toggled, this, &MorvanePane::enablePrepayment);
    enablePrepayment(false);
}

QHBoxLayout *MorvanePane::makePrepayModes(QWidget *box)
{
    prepayMode_ = new QButtonGroup(box);
    auto *modes = new QHBoxLayout;
    modes->setContentsMargins(0, 0, 0, 0);
    QRadioButton *shorten = option(QStringLiteral("缩短年限"), prepayMode_, int(PrepayMode::ShortenTerm), box);
    QRadioButton *lower = option(QStringLiteral("减少月供"), prepayMode_, int(PrepayMode::LowerPayment), box);
    shorten->setToolTip(QStringLiteral("每月还款不变（等额本金为每月本金不变），期数缩短"));
    lower->setToolTip(QStringLiteral("期数不变，月供减少"));
    shorten->setChecked(true);
    modes->addWidget(shorten);
    modes->addWidget(lower);
    modes->addStretch(1);
    return modes;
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
    field(Field::CommercialRate)->setText(text(kDefaultCommercialRate));
    field(Field::FundRate)->setText(text(kDefaultFundRate));
    field(Field::Term)->setText(QStringLiteral("30"));
    for (Field f : {Field::CommercialRate, Field::FundRate})
        field(f)->setToolTip(QStringLiteral("年利率，默认 %1%，仅作参考").arg(field(f)->text()));
}

// The prepayment's fields and modes take input only while 提前还款 is ticked.
void MorvanePane::enablePrepayment(bool on)
{
    for (Field f : {Field::PrepayAfter, Field::PrepayAmount}) {
        for (QWidget *w : std::as_const(rows_[size_t(f)]))
            w->setEnabled(on);
        if (!on)
            clearProblem(f);
    }
    for (QAbstractButton *mode : prepayMode_->buttons())
        mode->setEnabled(on);
}

Request MorvanePane::request() const
{
    Request q;
    q.type = LoanType(type_->currentIndex());
    q.mode = AmountMode(mode_->currentIndex());
    q.unit = TermUnit(unit_->checkedId());
    q.prepay = prepay_->isChecked();
    q.prepayMode = PrepayMode(prepayMode_->checkedId());
    for (int i = 0; i < kFieldCount; ++i)
        q.texts[size_t(i)] = fields_[size_t(i)]->text();
    return q;
}

void MorvanePane::workOut()
{
    for (int i = 0; i < kFieldCount; ++i)
        clearProblem(Field(i));
    const Request q = request();
    const auto out = calculate(q);
    if (const auto *problem = std::get_if<Problem>(&out)) {
        showProblem(*problem);
        return;
    }
    const Result &result = std::get<Result>(out);
    results_->showFigures(result, q.prepay);
    schedule_->showSchedules(result);
    if (result.note)
        markProblem(*result.note);
    if (reading_->isChecked())
        voice_.say(panekit::readingSounds(yuan(result.of(schedule_->method()).firstPayment)));
}

// The fields that stand for this loan type and amount mode; an amount worked
// out from the house price shows in place of the typed one, which comes back
// when the mode changes back.
void MorvanePane::applyLoanKind()
{
    const auto type = LoanType(type_->currentIndex());
    const auto mode = AmountMode(mode_->currentIndex());
    for (int i = 0; i < kFieldCount; ++i) {
        const Field f = Field(i);
        setRowShown(f, isShown(type, mode, f));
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
        edit->setPlaceholderText(QStringLiteral("由房价和成数算出"));
    } else {
        edit->setReadOnly(false);
        edit->setPlaceholderText(QString());
        edit->setText(typed_[size_t(f)]);
    }
}

void MorvanePane::refreshDerived()
{
    const Request q = request();
    for (int i = 0; i < kFieldCount; ++i) {
        if (!isDerived(q.type, q.mode, Field(i)))
            continue;
        const std::optional<Fen> amount = derivedAmount(q);
        fields_[size_t(i)]->setText(amount ? yuan(*amount) : QString());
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

void MorvanePane::showProblem(const Problem &p)
{
    markProblem(p);
    QLineEdit *edit = field(p.field);
    edit->setFocus();
    edit->selectAll();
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

// 30 年 is 360 月 and back; a term that does not convert stays as typed.
void MorvanePane::changeTermUnit(TermUnit unit)
{
    QLineEdit *edit = field(Field::Term);
    bool whole = false;
    const int n = edit->text().trimmed().toInt(&whole);
    if (!whole)
        return;
    if (unit == TermUnit::Months)
        edit->setText(QString::number(n * 12));
    else if (n % 12 == 0)
        edit->setText(QString::number(n / 12));
    clearProblem(Field::Term);
}

// Up and Down move the share by a 成 within 10 % … 90 %.
void MorvanePane::stepShare(int steps)
{
    QLineEdit *edit = field(Field::Share);
    bool whole = false;
    const int now = edit->text().trimmed().toInt(&whole);
    const int next = whole ? (now / kShareStep + steps) * kShareStep : kDefaultShare;
    edit->setText(QString::number(std::clamp(next, kLowestShare, kHighestShare)));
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
