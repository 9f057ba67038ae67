/*
 * Factories that create the loan pane's labels, line edits, radio options and tool buttons as
 * children of the parent given. Each gets an object name built from a prefix and its caption, so
 * one caption always yields the same name. addFieldRow places a caption, an edit and a unit label
 * on the grid's first free row, and a hidden problem label across all three columns on the row
 * below.
 */
#include "LoanControls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace 房贷计算 {

QString text(const char16_t *s)
{
    return QString::fromUtf16(s);
}

QString methodName(Method m)
{
    return m == Method::EqualInstalment ? QStringLiteral("等额本息") : QStringLiteral("等额本金");
}

QLabel *caption(const QString &name, QWidget *parent)
{
    // The full-width colon is only in the shown text; the object name uses the bare name, so 贷款总额
    // gives Label_Loan_贷款总额.
    auto *label = new QLabel(name + QStringLiteral("："), parent);
    label->setObjectName(QStringLiteral("Label_Loan_") + name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel *unitLabel(const QString &unit, const QString &of, QWidget *parent)
{
    auto *label = new QLabel(unit, parent);
    label->setObjectName(QStringLiteral("Label_Loan_%1_单位").arg(of));
    return label;
}

QRadioButton *option(const QString &caption, QButtonGroup *group, int id, QWidget *parent)
{
    auto *button = new QRadioButton(caption, parent);
    button->setObjectName(QStringLiteral("Option_Loan_") + caption);
    button->setAccessibleName(caption);
    group->addButton(button, id);
    return button;
}

QPushButton *toolButton(const QString &name, const QString &caption, const QString &tip, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAccessibleName(caption);
    button->setToolTip(tip);
    // A style sheet can select tool buttons by this dynamic property.
    button->setProperty("paneTool", true);
    button->setAutoDefault(false);
    return button;
}

FieldRow addFieldRow(QGridLayout *grid, const QString &name, const QString &unit)
{
    QWidget *box = grid->parentWidget();
    FieldRow row{caption(name, box), new QLineEdit(box), unitLabel(unit, name, box), nullptr};
    row.edit->setObjectName(QStringLiteral("Text_Loan_") + name);
    row.edit->setAccessibleName(name);
    row.edit->setAlignment(Qt::AlignRight);
    row.caption->setBuddy(row.edit);
    // rowCount() is the first free row; the problem label takes at + 1, so the next call starts
    // below it.
    const int at = grid->rowCount();
    grid->addWidget(row.caption, at, 0);
    grid->addWidget(row.edit, at, 1);
    grid->addWidget(row.unit, at, 2);
    row.problem = addProblemLabel(grid, at + 1, name);
    return row;
}

QLabel *addProblemLabel(QGridLayout *grid, int row, const QString &of)
{
    auto *problem = new QLabel(grid->parentWidget());
    problem->setObjectName(QStringLiteral("Label_Loan_%1_提示").arg(of));
    // A style sheet can select on paneRole; changing such a property later needs repolish to take
    // effect.
    problem->setProperty("paneRole", QStringLiteral("problem"));
    problem->setWordWrap(true);
    problem->hide();
    grid->addWidget(problem, row, 0, 1, 3);
    return problem;
}

void repolish(QWidget *w)
{
    w->style()->unpolish(w);
    w->style()->polish(w);
}

} // namespace 房贷计算
