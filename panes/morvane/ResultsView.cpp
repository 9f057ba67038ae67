#include "ResultsView.h"

#include "LoanControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <string_view>

namespace 房贷计算 {

namespace {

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

// The tip of the figure under this caption; none for the plain figures.
QString tipOf(std::u16string_view caption)
{
    for (const auto &[tipped, tip] : kFigureTips)
        if (caption == tipped)
            return text(tip);
    return {};
}

} // namespace

ResultsView::ResultsView(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    for (Method m : {Method::EqualInstalment, Method::EqualPrincipal})
        row->addWidget(makeBox(m), 1);
    for (QWidget *w : std::as_const(prepayFigures_))
        w->hide();
}

QWidget *ResultsView::makeBox(Method method)
{
    const QString name = methodName(method);
    auto *box = new QGroupBox(name, this);
    box->setObjectName(QStringLiteral("Frame_Loan_") + name);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(2, 4, 2, 2);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (int i = 0; i < int(std::size(kFigures)); ++i)
        if (kFigures[i].method == method)
            addFigure(grid, row++, i);
    grid->setRowStretch(row, 1);
    return box;
}

// Caption, read-only field and unit on one row of the method's box.
void ResultsView::addFigure(QGridLayout *grid, int row, int figure)
{
    const FigureEntry &entry = kFigures[figure];
    QWidget *box = grid->parentWidget();
    const QString captionText = text(entry.caption);
    const QString name = methodName(entry.method) + captionText;
    auto *label = new QLabel(captionText, box);
    label->setObjectName(QStringLiteral("Label_Loan_") + name);
    auto *edit = new QLineEdit(box);
    edit->setObjectName(QStringLiteral("Text_Loan_") + name);
    edit->setAccessibleName(name);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    edit->setToolTip(tipOf(entry.caption));
    label->setBuddy(edit);
    QLabel *unit = unitLabel(text(entry.unit), name, box);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(unit, row, 2);
    figures_ << std::pair{figure, edit};
    if (entry.prepayment)
        prepayFigures_ << label << edit << unit;
}

void ResultsView::showFigures(const Result &result, bool prepaid)
{
    for (const auto &[figure, edit] : std::as_const(figures_)) {
        const FigureEntry &entry = kFigures[figure];
        edit->setText(entry.text(result.of(entry.method)));
        edit->setCursorPosition(0);
    }
    for (QWidget *w : std::as_const(prepayFigures_))
        w->setVisible(prepaid);
}

} // namespace 房贷计算
