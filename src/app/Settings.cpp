/*
 * Builds the two settings from the build's values and the environment, and derives the site's
 * three addresses from the host. A host from the environment is taken only when isValidHost
 * accepts it, and an empty browser variable keeps the shipped program.
 */
#include "app/Settings.h"

#include <QRegularExpression>

namespace {

QUrl onSite(const QString &host, const QString &path)
{
    return QUrl(QStringLiteral("http://") + host + path);
}

} // namespace

Settings Settings::shipped()
{
    return {QStringLiteral(TESSARO_SITE_HOST), QStringLiteral(TESSARO_BROWSER_PROGRAM)};
}

Settings Settings::fromEnvironment()
{
    Settings s = shipped();
    const QString host = qEnvironmentVariable("TESSARO_SITE_HOST");
    if (isValidHost(host))
        s.siteHost = host;
    const QString browser = qEnvironmentVariable("TESSARO_BROWSER_PROGRAM");
    if (!browser.isEmpty())
        s.browserProgram = browser;
    return s;
}

bool Settings::isValidHost(const QString &host)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(?:(?:[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*)"
        R"(|\[[0-9A-Fa-f:.]+\])(?::([0-9]{1,5}))?$)"));
    const auto match = pattern.match(host);
    // The pattern bounds each label but not how many labels there are, nor a bracketed address, so
    // the total length is capped here.
    if (!match.hasMatch() || host.size() > 260)
        return false;
    const QString port = match.captured(1);
    // The pattern allows up to five port digits, so "host:99999" and "host:0" both match it and
    // are refused here.
    if (!port.isEmpty() && (port.toInt() < 1 || port.toInt() > 65535))
        return false;
    // The URL parser must agree that this is nothing but a host and port.
    const QUrl url = onSite(host, QStringLiteral("/"));
    return url.isValid() && !url.host().isEmpty() && url.path() == QLatin1String("/");
}

QUrl Settings::adPage() const
{
    return onSite(siteHost, QStringLiteral("/ad/201072634_1.html"));
}

QUrl Settings::sitePage() const
{
    return onSite(siteHost, QStringLiteral("/201072634.html"));
}

QUrl Settings::updateDescriptor() const
{
    return onSite(siteHost, QStringLiteral("/SiteBack/updateTxt/34.txt"));
}
