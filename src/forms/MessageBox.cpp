#include "forms/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

namespace forms {

namespace {
MessageHook &hook()
{
    static MessageHook h;
    return h;
}
} // namespace

void MsgBox(QWidget *parent, const QString &text)
{
    if (hook()) {
        hook()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tessaro"), text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setIcon(QIcon()); // some styles put one on the button
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard); // to be copied
    box.exec();
}

void setMessageHook(MessageHook h)
{
    hook() = std::move(h);
}

} // namespace forms
