#pragma once
#include <QString>
#include <QUrl>

// Starts browserProgram with page as its one argument, without a shell and
// without waiting. When the program cannot be started, the desktop's own
// opener is asked; when that fails too, a message gives the address so the
// user can copy it.
void OpenSitePage(const QString &browserProgram, const QUrl &page);

// An http or https address: the only kind the browser program is given.
bool isWebAddress(const QUrl &url);
