/*
 * Builds the grid of results for both methods, one row per entry of kLines, and fills and shows it
 * when a calculation comes in. kLines holds each row's caption, tooltip and the condition for
 * showing it. kFigures places each method's read-only field in a row by its line index and turns
 * the method's result into text with one of the small formatters. The constructor lays out each
 * row's caption, then the fields of that line, and records every widget against its line in
 * lines_. showFigures then sets all texts first and shows or hides whole rows by line.
 */
#include "ResultsView.h"

#include "LoanControls.h"
#include "kit/Look.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace 房贷计算 {

namespace {

// When a line of figures shows.
enum class Shown { Always, Dated, Prepaid, PrepaidDated };

// A line of the figures: its caption, what it means, and when it shows.
struct LineEntry {
    // Both strings point at the UTF-16 literals of kLines, and text() turns them into QStrings
    // where they are used.
    const char16_t *caption;
    const char16_t *tip;
    Shown shown;
};

// caption           tip                                                   shown
const LineEntry kLines[] = {
    {u"首月月供",       u"第一期的月供；组合贷款两部分年限不同时，较短的一部分还清后月供减少", Shown::Always},
    {u"每月递减",       u"等额本金每期比上一期少还的利息",                   Shown::Always},
    {u"总利息",         u"不提前还款时的利息总额",                           Shown::Always},
    {u"还款总额",       u"不提前还款时的本金与利息之和",                     Shown::Always},
    {u"最后还款日期",   u"不提前还款时最后一期的还款日期",                   Shown::Dated},
    {u"提前还款",       u"实际提前还款的金额：超过当期剩余本金时为剩余本金", Shown::Prepaid},
    {u"节省利息",       u"提前还款少付的利息",                               Shown::Prepaid},
    {u"新月供",         u"最后一笔提前还款后下一期的月供",                   Shown::Prepaid},
    {u"还款期数",       u"提前还款后的还款期数，含提前还款当期",             Shown::Prepaid},
    {u"新最后还款日期", u"提前还款后最后一期的还款日期",                     Shown::PrepaidDated},
};

struct FigureEntry {
    Method method;
    int line;                // of kLines
    const char16_t *caption; // with the method's name before it, the field's accessible name
    QString (*text)(const MethodResult &);
    const char16_t *unit;
};

QString firstPayment(const MethodResult &m) { return yuan(m.firstPayment); }
QString decrease(const MethodResult &m) { return yuan(m.decrease); }
QString totalInterest(const MethodResult &m) { return yuan(m.totalInterest); }
QString totalPayment(const MethodResult &m) { return yuan(m.totalPayment); }
// An invalid date gives an empty field rather than a formatted null date; the row is normally
// hidden then anyway.
QString lastDate(const MethodResult &m) { return m.lastDate.isValid() ? dateText(m.lastDate) : QString(); }
QString prepaid(const MethodResult &m) { return yuan(m.prepaid); }
QString saved(const MethodResult &m) { return yuan(m.saved); }
QString nextPayment(const MethodResult &m) { return yuan(m.nextPayment); }
QString months(const MethodResult &m) { return QString::number(m.months); }
QString newLastDate(const MethodResult &m) { return m.newLastDate.isValid() ? dateText(m.newLastDate) : QString(); }

constexpr auto EI = Method::EqualInstalment;
constexpr auto EP = Method::EqualPrincipal;

// method line caption           figure          unit
const FigureEntry kFigures[] = {
    {EI, 0, u"月供",           firstPayment,  u"元"},
    {EP, 0, u"首月月供",       firstPayment,  u"元"},
    {EP, 1, u"每月递减",       decrease,      u"元"},
    {EI, 2, u"总利息",         totalInterest, u"元"},
    {EP, 2, u"总利息",         totalInterest, u"元"},
    {EI, 3, u"还款总额",       totalPayment,  u"元"},
    {EP, 3, u"还款总额",       totalPayment,  u"元"},
    {EI, 4, u"最后还款日期",   lastDate,      u""},
    {EP, 4, u"最后还款日期",   lastDate,      u""},
    {EI, 5, u"提前还款",       prepaid,       u"元"},
    {EP, 5, u"提前还款",       prepaid,       u"元"},
    {EI, 6, u"节省利息",       saved,         u"元"},
    {EP, 6, u"节省利息",       saved,         u"元"},
    {EI, 7, u"新月供",         nextPayment,   u"元"},
    {EP, 7, u"新月供",         nextPayment,   u"元"},
    {EI, 8, u"还款期数",       months,        u"期"},
    {EP, 8, u"还款期数",       months,        u"期"},
    {EI, 9, u"新最后还款日期", newLastDate,   u""},
    {EP, 9, u"新最后还款日期", newLastDate,   u""},
};

// A figure's column: its field, then its unit.
int columnOf(Method m)
{
    // Each method takes two columns, the field and then its unit: 等额本息 uses 1–2 and 等额本金 uses 3–4.
    // Column 0 holds the captions, and the headings span both columns of their method.
    return m == EI ? 1 : 3;
}

bool lineShown(Shown shown, bool prepaid, bool dated)
{
    switch (shown) {
    case Shown::Always: return true;
    case Shown::Dated: return dated;
    case Shown::Prepaid: return prepaid;
    case Shown::PrepaidDated: return prepaid && dated;
    }
    // Reached only for a value outside the enum; it keeps the function returning on every path.
    return true;
}

} // namespace

ResultsView::ResultsView(QWidget *parent) : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(columnOf(EI), 1);
    grid->setColumnStretch(columnOf(EP), 1);
    // Grid row 0 holds the method headings, so line n of kLines goes in grid row n + 1.
    for (Method m : {EI, EP}) {
        const QString name = methodName(m);
        QLabel *heading = panekit::makeHeading(QStringLiteral("Label_Loan_") + name, name, this);
        heading->setAlignment(Qt::AlignCenter);
        grid->addWidget(heading, 0, columnOf(m), 1, 2);
    }
    // Row by row, the order screen readers read them in.
    for (int line = 0; line < int(std::size(kLines)); ++line) {
        addRow(grid, line + 1, line);
        for (int i = 0; i < int(std::size(kFigures)); ++i)
            if (kFigures[i].line == line)
                addFigure(grid, line + 1, i);
    }
    // Starts with the dated and prepaid rows hidden. For example, 最后还款日期 stays hidden until a
    // calculation whose payments have dates.
    showLines(false, false);
}

void ResultsView::addRow(QGridLayout *grid, int row, int line)
{
    auto *label = new QLabel(text(kLines[line].caption), this);
    // The caption is taken back from the label's text to name it, for example Label_Loan_总利息.
    label->setObjectName(QStringLiteral("Label_Loan_") + label->text());
    label->setToolTip(text(kLines[line].tip));
    grid->addWidget(label, row, 0);
    lines_ << std::pair{line, static_cast<QWidget *>(label)};
}

// A read-only field and its unit in the method's columns of the line's row.
void ResultsView::addFigure(QGridLayout *grid, int row, int figure)
{
    const FigureEntry &entry = kFigures[figure];
    // The method's name goes before the caption, for example 等额本息 plus 月供 gives 等额本息月供. This name
    // serves as the object name (with Text_Loan_ before it), the accessible name and the unit
    // label's name.
    const QString name = methodName(entry.method) + text(entry.caption);
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("Text_Loan_") + name);
    edit->setAccessibleName(name);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    edit->setToolTip(text(kLines[entry.line].tip));
    QLabel *unit = unitLabel(text(entry.unit), name, this);
    grid->addWidget(edit, row, columnOf(entry.method));
    grid->addWidget(unit, row, columnOf(entry.method) + 1);
    figures_ << std::pair{figure, edit};
    // The field and its unit are both recorded under the line, so showLines hides them together
    // with the caption.
    lines_ << std::pair{entry.line, static_cast<QWidget *>(edit)} << std::pair{entry.line, static_cast<QWidget *>(unit)};
}

void ResultsView::showFigures(const Result &result, bool prepaid, bool dated)
{
    for (const auto &[figure, edit] : std::as_const(figures_)) {
        const FigureEntry &entry = kFigures[figure];
        edit->setText(entry.text(result.of(entry.method)));
        // setText leaves the cursor at the end of the text; moving it to 0 keeps the start of a
        // long figure in view in a narrow field.
        edit->setCursorPosition(0);
    }
    showLines(prepaid, dated);
}

void ResultsView::showLines(bool prepaid, bool dated)
{
    for (const auto &[line, w] : std::as_const(lines_))
        w->setVisible(lineShown(kLines[line].shown, prepaid, dated));
}

} // namespace 房贷计算
