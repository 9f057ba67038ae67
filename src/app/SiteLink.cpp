#include "app/SiteLink.h"

#include <QProcess>

void OpenSitePage(const QString &browserProgram, const QUrl &page)
{
    QProcess::startDetached(browserProgram, {page.toString(QUrl::FullyEncoded)});
}
