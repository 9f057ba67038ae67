#include "LoanControls.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

namespace 房贷计算 {

QString text(const char16_t *s)
{
    return QString::fromUtf16(s);
}

QString methodName(Method m)
{
    return m == Method::EqualInstalment ? QStringLiteral("等额本息") : QStringLiteral("等额本金");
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

} // namespace 房贷计算
