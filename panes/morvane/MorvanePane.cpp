#include "MorvanePane.h"

#include "KindIconProvider.h"
#include "ScheduleChart.h"
#include "ScheduleModel.h"
#include "kit/Look.h"
#include "kit/MandarinReading.h"
#include "kit/ReadAloudToggle.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <span>

namespace 房贷计算 {

namespace {

// The lists, their items in the order of LoanType and AmountMode.
const char16_t *const kLoanTypes[] = {u"商业贷款", u"公积金贷款", u"组合贷款"};
const char16_t *const kAmountModes[] = {u"按贷款总额", u"按房价成数"};

const char16_t *methodName(Method m)
{
    return m == Method::EqualInstalment ? u"等额本息" : u"等额本金";
}

struct FigureEntry {
    Method method;
    const char16_t *caption; // with the method's name before it, the field's accessible name
    QString (*text)(const MethodResult &);
    const char16_t *unit;
    bool prepayment;         // shown after a calculation with a prepayment only
};

QString firstPayment(const MethodResult &m) { return yuan(m.firstPayment); }
QString decrease(const MethodResult &m) { return yuan(m.decrease); }
QString totalInterest(const MethodResult &m) { return yuan(m.totalInterest); }
QString totalPayment(const MethodResult &m) { return yuan(m.totalPayment); }
QString prepaid(const MethodResult &m) { return yuan(m.prepaid); }
QString saved(const MethodResult &m) { return yuan(m.saved); }
QString nextPayment(const MethodResult &m) { return yuan(m.nextPayment); }
QString months(const MethodResult &m) { return QString::number(m.months); }

constexpr auto EI = Method::EqualInstalment;
constexpr auto EP = Method::EqualPrincipal;

// method caption      figure          unit   prepayment
const FigureEntry kFigures[] = {
    {EI, u"月供",     firstPayment,  u"元", false},
    {EI, u"总利息",   totalInterest, u"元", false},
    {EI, u"还款总额", totalPayment,  u"元", false},
    {EI, u"提前还款", prepaid,       u"元", true},
    {EI, u"节省利息", saved,         u"元", true},
    {EI, u"新月供",   nextPayment,   u"元", true},
    {EI, u"还款期数", months,        u"期", true},
    {EP, u"首月月供", firstPayment,  u"元", false},
    {EP, u"每月递减", decrease,      u"元", false},
    {EP, u"总利息",   totalInterest, u"元", false},
    {EP, u"还款总额", totalPayment,  u"元", false},
    {EP, u"提前还款", prepaid,       u"元", true},
    {EP, u"节省利息", saved,         u"元", true},
    {EP, u"新月供",   nextPayment,   u"元", true},
    {EP, u"还款期数", months,        u"期", true},
};

// What the prepayment's figures mean, by caption.
const std::pair<const char16_t *, const char16_t *> kFigureTips[] = {
    {u"提前还款", u"实际提前还款的金额：超过当期剩余本金时为剩余本金"},
    {u"节省利息", u"提前还款少付的利息"},
    {u"新月供",   u"提前还款后下一期的月供"},
    {u"还款期数", u"含提前还款当期在内的还款期数"},
};

constexpr int kMargin = 6;
constexpr int kColumnGap = 6;
constexpr int kInputsWidth = 218;
constexpr int kCellPadding = 8;
constexpr int kDefaultShare = 70;
constexpr char kUtf8Mark[] = "\xEF\xBB\xBF"; // lets spreadsheet programs tell UTF-8

// Field boxes, problem texts and the schedule, on top of the kit's look.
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

QString text(const char16_t *s)
{
    return QString::fromUtf16(s);
}

QLabel *caption(const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption + QStringLiteral("："), parent);
    label->setObjectName(QStringLiteral("Label_Loan_") + caption);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel *unitLabel(const QString &unit, const QString &of, QWidget *parent)
{
    auto *label = new QLabel(unit, parent);
    label->setObjectName(QStringLiteral("Label_Loan_%1_单位").arg(of));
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

QRadioButton *option(const QString &caption, QButtonGroup *group, int id, QWidget *parent)
{
    auto *button = new QRadioButton(caption, parent);
    button->setObjectName(QStringLiteral("Option_Loan_") + caption);
    button->setAccessibleName(caption);
    group->addButton(button, id);
    return button;
}

QPushButton *toolButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAccessibleName(caption);
    button->setProperty("paneTool", true);
    button->setAutoDefault(false);
    button->setEnabled(false);
    return button;
}

void repolish(QWidget *w)
{
    w->style()->unpolish(w);
    w->style()->polish(w);
}

// What a column holds at least, so it keeps its width before a calculation:
// 期数, 月供, 本金, 利息, 剩余本金.
const char *const kColumnSamples[] = {"000", "00000.00", "00000.00", "0000.00", "000000.00"};

// Each column as wide as its widest text, the header's included; the last
// one takes what room is left.
void fitColumns(QTableView *table)
{
    const QAbstractItemModel *model = table->model();
    const QFontMetrics metrics(table->font());
    for (int c = 0; c < model->columnCount(); ++c) {
        QString longest = QString::fromLatin1(kColumnSamples[c]);
        for (int r = 0; r < model->rowCount(); ++r) {
            const QString cell = model->index(r, c).data().toString();
            if (cell.size() > longest.size())
                longest = cell;
        }
        const int header = metrics.horizontalAdvance(model->headerData(c, Qt::Horizontal).toString());
        table->horizontalHeader()->resizeSection(c, std::max(header, metrics.horizontalAdvance(longest)) + kCellPadding);
    }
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
    auto *right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(makeResults());
    right->addWidget(makeSchedule(), 1);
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
    auto *note = new QLabel(QStringLiteral("利率为默认参考值，请按贷款合同修改"), box);
    note->setObjectName(QStringLiteral("Label_Loan_利率说明"));
    note->setProperty("paneRole", QStringLiteral("note"));
    note->setWordWrap(true);
    grid->addWidget(note, grid->rowCount(), 0, 1, 3);
    addField(grid, Field::Term);
    addPrepayment(grid);
    grid->setRowStretch(grid->rowCount(), 1);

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
    grid->addLayout(buttons, grid->rowCount(), 0, 1, 3);

    field(Field::Share)->setText(QString::number(kDefaultShare));
    field(Field::CommercialRate)->setText(text(kDefaultCommercialRate));
    field(Field::FundRate)->setText(text(kDefaultFundRate));
    field(Field::Term)->setText(QStringLiteral("30"));
    for (Field f : {Field::CommercialRate, Field::FundRate})
        field(f)->setToolTip(QStringLiteral("年利率，默认 %1%，仅作参考").arg(field(f)->text()));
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

    auto *problem = new QLabel(box);
    problem->setObjectName(QStringLiteral("Label_Loan_%1_提示").arg(name));
    problem->setProperty("paneRole", QStringLiteral("problem"));
    problem->setWordWrap(true);
    problem->hide();
    grid->addWidget(problem, row + 1, 0, 1, 3);
    problems_[size_t(f)] = problem;

    connect(edit, &QLineEdit::textEdited, this, [this, f] { clearProblem(f); });
    connect(edit, &QLineEdit::returnPressed, this, &MorvanePane::workOut);
    if (f == Field::HousePrice || f == Field::Share || f == Field::FundAmount)
        connect(edit, &QLineEdit::textChanged, this, &MorvanePane::refreshDerived);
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
    grid->addLayout(modes, grid->rowCount(), 0, 1, 3);

    prepayInputs_ = rows_[size_t(Field::PrepayAfter)] + rows_[size_t(Field::PrepayAmount)];
    prepayInputs_ << shorten << lower;
    const auto enable = [this](bool on) {
        for (QWidget *w : std::as_const(prepayInputs_))
            w->setEnabled(on);
        if (!on) {
            clearProblem(Field::PrepayAfter);
            clearProblem(Field::PrepayAmount);
        }
    };
    connect(prepay_, &QCheckBox::toggled, this, enable);
    enable(false);
}

QWidget *MorvanePane::makeResults()
{
    auto *box = new QWidget(this);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    for (Method m : {Method::EqualInstalment, Method::EqualPrincipal})
        row->addWidget(makeResultBox(m), 1);
    for (QWidget *w : std::as_const(prepayFigures_))
        w->hide();
    return box;
}

QWidget *MorvanePane::makeResultBox(Method method)
{
    const QString name = text(methodName(method));
    auto *box = new QGroupBox(name, this);
    box->setObjectName(QStringLiteral("Frame_Loan_") + name);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(2, 4, 2, 2);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (int i = 0; i < int(std::size(kFigures)); ++i) {
        const FigureEntry &figure = kFigures[i];
        if (figure.method != method)
            continue;
        const QString captionText = text(figure.caption);
        auto *label = new QLabel(captionText, box);
        label->setObjectName(QStringLiteral("Label_Loan_") + name + captionText);
        auto *edit = new QLineEdit(box);
        edit->setObjectName(QStringLiteral("Text_Loan_") + name + captionText);
        edit->setAccessibleName(name + captionText);
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignRight);
        label->setBuddy(edit);
        QLabel *unit = unitLabel(text(figure.unit), name + captionText, box);
        for (const auto &[tipped, tip] : kFigureTips)
            if (captionText == text(tipped))
                edit->setToolTip(text(tip));
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(unit, row, 2);
        figures_ << std::pair{i, edit};
        if (figure.prepayment)
            prepayFigures_ << label << edit << unit;
        ++row;
    }
    grid->setRowStretch(row, 1);
    return box;
}

QWidget *MorvanePane::makeSchedule()
{
    auto *box = new QWidget(this);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    method_ = new QButtonGroup(box);
    auto *tools = new QHBoxLayout;
    tools->setSpacing(6);
    for (Method m : {Method::EqualInstalment, Method::EqualPrincipal})
        tools->addWidget(option(text(methodName(m)), method_, int(m), box));
    method_->button(int(Method::EqualInstalment))->setChecked(true);
    connect(method_, &QButtonGroup::idClicked, this, [this](int id) { showMethod(Method(id)); });
    tools->addStretch(1);
    copy_ = toolButton(QStringLiteral("Command_Loan_Copy"), QStringLiteral("复制"), box);
    copy_->setToolTip(QStringLiteral("复制还款计划，可粘贴到电子表格"));
    export_ = toolButton(QStringLiteral("Command_Loan_Export"), QStringLiteral("导出CSV"), box);
    export_->setToolTip(QStringLiteral("把还款计划存为 CSV 文件"));
    connect(copy_, &QPushButton::clicked, this, &MorvanePane::copySchedule);
    connect(export_, &QPushButton::clicked, this, &MorvanePane::exportSchedule);
    tools->addWidget(copy_);
    tools->addWidget(export_);
    column->addLayout(tools);

    model_ = new ScheduleModel(this);
    table_ = new QTableView(box);
    table_->setObjectName(QStringLiteral("Table_Loan_还款计划"));
    table_->setAccessibleName(QStringLiteral("还款计划"));
    table_->setModel(model_);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->installEventFilter(this);
    fitColumns(table_);
    chart_ = new ScheduleChart(QStringLiteral("Chart_Loan_图表"), QStringLiteral("图表"), box);

    auto *views = new QTabWidget(box);
    views->setObjectName(QStringLiteral("Tab_Loan_还款计划"));
    views->addTab(table_, QStringLiteral("明细"));
    views->addTab(chart_, QStringLiteral("图示"));
    column->addWidget(views, 1);
    return box;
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
    showResult(std::get<Result>(out), q.prepay);
    if (result_->note)
        markProblem(*result_->note);
    if (reading_->isChecked())
        voice_.say(panekit::readingSounds(yuan(result_->of(chosenMethod()).firstPayment)));
}

void MorvanePane::showResult(const Result &r, bool prepaid)
{
    result_ = r;
    for (const auto &[figure, edit] : std::as_const(figures_)) {
        const FigureEntry &s = kFigures[figure];
        edit->setText(s.text(r.of(s.method)));
        edit->setCursorPosition(0);
    }
    for (QWidget *w : std::as_const(prepayFigures_))
        w->setVisible(prepaid);
    copy_->setEnabled(true);
    export_->setEnabled(true);
    showMethod(chosenMethod());
}

void MorvanePane::showMethod(Method method)
{
    method_->button(int(method))->setChecked(true);
    const QList<Row> rows = result_ ? result_->of(method).rows : QList<Row>();
    model_->show(rows);
    fitColumns(table_);
    chart_->plot(rows);
}

Method MorvanePane::chosenMethod() const
{
    return Method(method_->checkedId());
}

void MorvanePane::copySchedule()
{
    QGuiApplication::clipboard()->setText(scheduleText(model_->rows(), u"\t", u"\n"));
}

void MorvanePane::exportSchedule()
{
    if (exportFolder_.isEmpty())
        exportFolder_ = QDir::homePath();
    const QString suggested = QStringLiteral("还款计划-%1.csv").arg(text(methodName(chosenMethod())));
    KindIconProvider icons; // outlives the dialog, which only borrows it
    QFileDialog dialog(this, QStringLiteral("导出还款计划"));
    dialog.setIconProvider(&icons); // before it lists a folder
    dialog.setNameFilter(QStringLiteral("CSV 文件 (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setDirectory(exportFolder_);
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().front();
    exportFolder_ = QFileInfo(path).absolutePath();
    writeCsv(path);
}

bool MorvanePane::writeCsv(const QString &path)
{
    QSaveFile file(path);
    const QByteArray csv = kUtf8Mark + scheduleText(model_->rows(), u",", u"\r\n").toUtf8();
    if (file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.commit())
        return true;
    QMessageBox box(QMessageBox::NoIcon, window()->windowTitle(),
                    QStringLiteral("无法保存到 %1：%2").arg(QDir::toNativeSeparators(path), file.errorString()),
                    QMessageBox::Ok, this);
    box.exec();
    return false;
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
    if (watched == table_ && key.matches(QKeySequence::Copy)) {
        QList<Row> picked;
        for (const QModelIndex &index : table_->selectionModel()->selectedRows())
            picked << model_->rows()[index.row()];
        std::sort(picked.begin(), picked.end(), [](const Row &a, const Row &b) { return a.month < b.month; });
        QGuiApplication::clipboard()->setText(scheduleText(picked.isEmpty() ? model_->rows() : picked, u"\t", u"\n"));
        return true;
    }
    if (watched == field(Field::Share) && (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down)) {
        stepShare(key.key() == Qt::Key_Up ? 1 : -1);
        return true;
    }
    if (const auto *edit = qobject_cast<const QLineEdit *>(watched))
        speakKey(*edit, key);
    return false;
}

} // namespace 房贷计算
