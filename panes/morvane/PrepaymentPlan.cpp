/*
 * Keeps the list of prepayments and one set of editor fields below it that edit whichever row is
 * picked in the table. load copies a row into the fields, and edited writes every later change of
 * the fields back into that row and redraws its cells. Whether the payments have dates decides how
 * a row says when: by a count of payments or by a month in the date editor. setFirstPayment
 * converts each row between the two when dates are switched on or off. setOpen shows the widgets
 * only while the plan is open, and a problem marks one widget, remembered so clearProblem can
 * unmark it.
 */
#include "PrepaymentPlan.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace 房贷计算 {

namespace {

// Fixes the table's height below: the header plus this many rows, whatever the rows actually hold.
constexpr int kShownRows = 4; // the list's height, in rows
// Used for a new row's default: a year after the picked row, or on the twelfth payment's date.
constexpr int kMonthsAYear = 12;
// The plan's columns: when, how much, what it does.
enum Column { When, Amount, Mode, kColumns };

// The options of what a prepayment does, in the order of PrepayMode, with their tips.
const struct {
    // The order must follow PrepayMode, since modeName indexes this by the mode's value and each
    // radio button's id is its index here.
    const char16_t *name, *tip;
} kModes[] = {
    {u"缩短年限", u"每月还款不变（等额本金为每月本金不变），期数缩短"},
    {u"减少月供", u"期数不变，月供减少"},
};

QString modeName(PrepayMode m)
{
    return text(kModes[int(m)].name);
}

// " 12 " gives 12, while "12.5" or an empty text give nothing. A negative whole number passes, so
// callers that need a payment count check it themselves.
std::optional<int> wholeNumber(const QString &typed)
{
    bool whole = false;
    const int n = typed.trimmed().toInt(&whole);
    return whole ? std::optional<int>(n) : std::nullopt;
}

} // namespace

// Both parts must exist before load(-1), which empties the editor fields and disables them.
// setOpen(false) then hides everything without adding a row, because only an open plan adds one.
PrepaymentPlan::PrepaymentPlan(QGridLayout *grid, QObject *parent) : QObject(parent)
{
    makeList(grid);
    makeEditor(grid);
    load(-1);
    setOpen(false);
}

// The list under its caption, 添加 and 删除 beside the caption, the plan's
// problem under the list.
void PrepaymentPlan::makeList(QGridLayout *grid)
{
    QWidget *box = grid->parentWidget();
    const QString name = QStringLiteral("提前还款计划");
    QLabel *title = caption(name, box);
    add_ = toolButton(QStringLiteral("Command_Loan_添加"), QStringLiteral("添加"),
                      QStringLiteral("添加一笔提前还款（最多 %1 笔），默认在所选一笔的一年后").arg(kMaxPrepayments), box);
    remove_ = toolButton(QStringLiteral("Command_Loan_删除"), QStringLiteral("删除"),
                         QStringLiteral("删除所选的一笔提前还款"), box);
    auto *tools = new QHBoxLayout;
    tools->setSpacing(4);
    tools->addStretch(1);
    tools->addWidget(add_);
    tools->addWidget(remove_);
    int row = grid->rowCount();
    grid->addWidget(title, row, 0);
    grid->addLayout(tools, row, 1, 1, 2);

    list_ = new QTableWidget(0, kColumns, box);
    list_->setObjectName(QStringLiteral("Table_Loan_") + name);
    list_->setAccessibleName(name);
    title->setBuddy(list_);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are never edited in place; every change goes through the editor fields and edited.
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setWordWrap(false);
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 4);
    list_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list_->horizontalHeader()->setSectionResizeMode(Amount, QHeaderView::Stretch);
    list_->setHorizontalHeaderLabels({fieldName(Field::PrepayAfter), QStringLiteral("金额（元）"), QStringLiteral("方式")});
    const int rowHeight = list_->verticalHeader()->defaultSectionSize();
    list_->setFixedHeight(list_->horizontalHeader()->sizeHint().height() + kShownRows * rowHeight + 2);
    grid->addWidget(list_, ++row, 0, 1, 3);
    problem_ = addProblemLabel(grid, ++row, name);
    // widgets_ holds everything setOpen shows, hides, enables and disables.
    widgets_ << title << add_ << remove_ << list_;

    connect(add_, &QPushButton::clicked, this, [this] {
        add();
        editorOf(Field::PrepayAfter)->setFocus();
    });
    connect(remove_, &QPushButton::clicked, this, &PrepaymentPlan::remove);
    // current is -1 when no cell is current, which empties the editor and disables it.
    connect(list_, &QTableWidget::currentCellChanged, this, [this](int current) { load(current); });
}

void PrepaymentPlan::makeEditor(QGridLayout *grid)
{
    after_ = addFieldRow(grid, fieldName(Field::PrepayAfter), fieldUnit(Field::PrepayAfter));
    after_.edit->setToolTip(QStringLiteral("在这一期还款时一并提前还款"));
    addDateRow(grid);
    amount_ = addFieldRow(grid, fieldName(Field::PrepayAmount), fieldUnit(Field::PrepayAmount));
    addModes(grid);
    for (const FieldRow *row : {&after_, &amount_}) {
        widgets_ << row->caption << row->edit << row->unit;
        editor_ << row->edit;
        // Any change, typed or set from outside (an assistive tool sets the text whole).
        connect(row->edit, &QLineEdit::textChanged, this, &PrepaymentPlan::edited);
    }
}

// When the payments have dates: the month of the payment the prepayment comes with.
void PrepaymentPlan::addDateRow(QGridLayout *grid)
{
    QWidget *box = grid->parentWidget();
    const QString name = QStringLiteral("提前还款日期");
    QLabel *label = caption(name, box);
    date_ = new QDateEdit(box);
    date_->setObjectName(QStringLiteral("Date_Loan_") + name);
    date_->setAccessibleName(name);
    date_->setDisplayFormat(QStringLiteral("yyyy年M月"));
    date_->setCalendarPopup(true);
    date_->setToolTip(QStringLiteral("在这个月的还款日一并提前还款"));
    label->setBuddy(date_);
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(date_, row, 1, 1, 2);
    dateRow_ << label << date_;
    widgets_ << dateRow_;
    editor_ << date_;
    // Only stored into the row while the payments are dated; see edited.
    connect(date_, &QDateEdit::dateChanged, this, &PrepaymentPlan::edited);
}

void PrepaymentPlan::addModes(QGridLayout *grid)
{
    QWidget *box = grid->parentWidget();
    mode_ = new QButtonGroup(this);
    auto *modes = new QHBoxLayout;
    modes->setContentsMargins(0, 0, 0, 0);
    // Each button's id is its index m, so checkedId converts straight back to PrepayMode in
    // edited.
    for (int m = 0; m < int(std::size(kModes)); ++m) {
        QRadioButton *button = option(text(kModes[m].name), mode_, m, box);
        button->setToolTip(text(kModes[m].tip));
        modes->addWidget(button);
        widgets_ << button;
        editor_ << button;
    }
    modes->addStretch(1);
    mode_->button(int(PrepayMode::ShortenTerm))->setChecked(true);
    grid->addLayout(modes, grid->rowCount(), 0, 1, 3);
    // idToggled also fires for the button being unchecked, so only the checked one calls edited,
    // once per change.
    connect(mode_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            edited();
    });
}

void PrepaymentPlan::setOpen(bool open)
{
    open_ = open;
    const bool dated = first_.isValid();
    for (QWidget *w : std::as_const(widgets_)) {
        // With dates, the payment-count row is hidden and the date row shown; without them, the
        // date row is hidden.
        const bool other = dated ? after_.caption == w || after_.edit == w || after_.unit == w : dateRow_.contains(w);
        w->setVisible(open && !other);
        w->setEnabled(open);
    }
    // Opening an empty plan adds a first row, and add picks it.
    if (open && rows_.isEmpty())
        add();
    // Reloading the picked row re-enables the editor for the new open state and refreshes 添加 and
    // 删除.
    load(picked_);
}

void PrepaymentPlan::setFirstPayment(const QDate &first)
{
    // Rows convert only when dating changes state. Turning it on with row.after "24" and a first
    // payment of 2025-01-15 gives first.addMonths(23), 2024-12-15 plus two years, that is
    // 2026-12-15. Turning it off turns a date back into its payment's number, unless that number
    // is below 1.
    for (PlanRow &row : rows_) {
        if (first.isValid() && !first_.isValid()) {
            const std::optional<int> made = wholeNumber(row.after);
            if (made && *made >= 1)
                row.date = paymentDate(first, *made);
            else if (!row.date.isValid())
                row.date = paymentDate(first, kMonthsAYear);
        } else if (!first.isValid() && first_.isValid() && row.date.isValid()) {
            const int month = paymentMonth(first_, row.date);
            if (month >= 1)
                row.after = QString::number(month);
        }
    }
    // Set only after the loop, which compares the old first_ with the new one.
    first_ = first;
    list_->horizontalHeaderItem(When)->setText(first.isValid() ? QStringLiteral("还款日期") : fieldName(Field::PrepayAfter));
    for (int i = 0; i < rows_.size(); ++i)
        refreshRow(i);
    // Re-applies which rows show and reloads the picked row, so the editor shows its converted
    // values.
    setOpen(open_);
}

// A year after the row picked (or after the twelfth payment), doing the same.
void PrepaymentPlan::add()
{
    // 添加 is disabled at the limit too, but add is also called when the plan opens.
    if (rows_.size() >= kMaxPrepayments)
        return;
    PlanRow row;
    // Takes the picked row's mode, and its count or date moved on by twelve months; an after that
    // is not a whole number stays empty.
    if (picked_ >= 0) {
        const PlanRow &before = rows_[picked_];
        row.mode = before.mode;
        if (const std::optional<int> made = wholeNumber(before.after))
            row.after = QString::number(*made + kMonthsAYear);
        if (before.date.isValid())
            row.date = before.date.addMonths(kMonthsAYear);
    }
    if (!row.date.isValid() && first_.isValid())
        row.date = paymentDate(first_, kMonthsAYear);
    rows_ << row;
    // The table row must exist before refreshRow fills its cells, keeping rows_ and the table in
    // the same order.
    list_->insertRow(list_->rowCount());
    refreshRow(int(rows_.size()) - 1);
    pick(int(rows_.size()) - 1);
}

void PrepaymentPlan::remove()
{
    if (picked_ < 0)
        return;
    const int gone = picked_;
    rows_.removeAt(gone);
    // gone now indexes the row that followed; if it was the last, the one before it is picked, and
    // removing the only row picks -1.
    list_->removeRow(gone); // picks its neighbour
    pick(std::min(gone, int(rows_.size()) - 1));
}

void PrepaymentPlan::pick(int row)
{
    if (row < 0) {
        list_->setCurrentCell(-1, -1);
        load(-1);
        return;
    }
    // setCurrentCell emits currentCellChanged only when the cell changes, so load is called
    // directly as well.
    list_->setCurrentCell(row, When);
    list_->selectRow(row);
    load(row);
}

// The row's times into the fields, which edit it from now on.
void PrepaymentPlan::load(int row)
{
    picked_ = row;
    // While set, the textChanged and dateChanged signals from filling the fields do not write
    // half-loaded values back into the row.
    loading_ = true;
    // A copy, so that -1 can show an empty PlanRow.
    const PlanRow shown = row >= 0 ? rows_[row] : PlanRow{};
    after_.edit->setText(shown.after);
    amount_.edit->setText(shown.amount);
    // A QDateEdit cannot be empty, so a row without a date leaves the previous date showing.
    if (shown.date.isValid())
        date_->setDate(shown.date);
    mode_->button(int(shown.mode))->setChecked(true);
    loading_ = false;
    for (QWidget *w : std::as_const(editor_))
        w->setEnabled(row >= 0 && open_);
    refreshTools();
}

// The fields changed the row picked.
void PrepaymentPlan::edited()
{
    if (loading_ || picked_ < 0)
        return;
    PlanRow &row = rows_[picked_];
    row.after = after_.edit->text();
    row.amount = amount_.edit->text();
    // Without dates the date editor holds a stale value, which must not overwrite the row's date.
    if (first_.isValid())
        row.date = date_->date();
    row.mode = PrepayMode(mode_->checkedId());
    refreshRow(picked_);
}

// When: the payments made, or the date of the payment in the month chosen.
void PrepaymentPlan::refreshRow(int row)
{
    const PlanRow &r = rows_[row];
    // With dates, the stored date is moved onto the payment day of its month. For a first payment
    // of 2025-01-31 and a stored 2025-03-10, the payment number is 3 and the cell shows
    // 2025-03-31.
    const QString when = !first_.isValid() ? r.after.trimmed()
                         : r.date.isValid() ? dateText(paymentDate(first_, paymentMonth(first_, r.date)))
                                            : QString();
    const QString cells[kColumns] = {when, r.amount.trimmed(), modeName(r.mode)};
    for (int c = 0; c < kColumns; ++c) {
        QTableWidgetItem *item = list_->item(row, c);
        if (!item) {
            item = new QTableWidgetItem;
            // Alignment is set once, when a cell's item is first created.
            item->setTextAlignment(c == Mode ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            list_->setItem(row, c, item);
        }
        item->setText(cells[c]);
    }
}

void PrepaymentPlan::refreshTools()
{
    add_->setEnabled(open_ && rows_.size() < kMaxPrepayments);
    remove_->setEnabled(open_ && picked_ >= 0);
}

QWidget *PrepaymentPlan::editorOf(Field f) const
{
    if (f == Field::PrepayAmount)
        return amount_.edit;
    // With dates the count row is hidden, so the date editor is the one to mark and focus.
    return first_.isValid() ? static_cast<QWidget *>(date_) : after_.edit;
}

void PrepaymentPlan::showProblem(const Problem &problem)
{
    // problem.row counts from 0 and is shown counting from 1, so row 0 reads "第 1 笔：…".
    const QString said = problem.row >= 0 ? QStringLiteral("第 %1 笔：%2").arg(problem.row + 1).arg(problem.message)
                                          : problem.message;
    problem_->setText(said);
    problem_->show();
    list_->setAccessibleDescription(said);
    QWidget *field = list_;
    // A problem with no row marks the list itself.
    if (problem.row >= 0) {
        pick(problem.row);
        field = editorOf(problem.field);
    }
    field->setProperty("problem", true);
    field->setAccessibleDescription(said);
    repolish(field);
    // Only this one widget is remembered, for clearProblem to unmark.
    marked_ = field;
    field->setFocus();
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
}

void PrepaymentPlan::clearProblem()
{
    problem_->hide();
    problem_->clear();
    list_->setAccessibleDescription(QString());
    // The problem text and the list's description are cleared even when no widget was marked.
    if (!marked_)
        return;
    marked_->setProperty("problem", false);
    marked_->setAccessibleDescription(QString());
    repolish(marked_);
    marked_ = nullptr;
}

} // namespace 房贷计算
