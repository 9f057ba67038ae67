/*
 * Opens pages for the site link and the update notice. It tries the configured browser first, then
 * the desktop's opener, and finally shows a message with the address.
 */
#include "app/SiteLink.h"

#include "forms/MessageBox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QProcess>

void OpenSitePage(const QString &browserProgram, const QUrl &page)
{
    // One fully encoded address serves both as the argument and as the message text.
    const QString address = page.toString(QUrl::FullyEncoded);
    if (QProcess::startDetached(browserProgram, {address}) || QDesktopServices::openUrl(page))
        return;
    forms::MsgBox(QApplication::activeWindow(),
                  QStringLiteral("无法打开网页浏览器。请复制下面的网址，在浏览器中打开：\n%1").arg(address));
}

bool isWebAddress(const QUrl &url)
{
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}
