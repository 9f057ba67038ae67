#pragma once
// Every message of the program goes through here: modal, OK only, no icon,
// titled "Tessaro", its text selectable so that it can be copied. Tests
// install a hook to read the text instead.
#include <QString>
#include <functional>

class QWidget;

namespace forms {

void MsgBox(QWidget *parent, const QString &text);

// While a hook is set, MsgBox hands it the text and shows nothing.
using MessageHook = std::function<void(const QString &)>;
void setMessageHook(MessageHook hook);

} // namespace forms
