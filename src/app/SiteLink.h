#pragma once
#include <QString>
#include <QUrl>

// Starts browserProgram with page as its one argument, without a shell and
// without waiting; whether it started is not looked at.
void OpenSitePage(const QString &browserProgram, const QUrl &page);
