#include "update/Descriptor.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>

namespace update {

namespace {

// Strict UTF-8; a leading byte order mark is dropped.
std::optional<QString> fromUtf8(const QByteArray &text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(text);
    if (decoder.hasError())
        return std::nullopt;
    return decoded;
}

// Sets field from value unless it was set before.
template <class T>
bool setOnce(std::optional<T> &field, std::optional<T> value)
{
    if (field || !value)
        return false;
    field = std::move(value);
    return true;
}

std::optional<QUrl> parsePage(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    return isWebAddress(url) ? std::optional<QUrl>(url) : std::nullopt;
}

int defaultPort(const QUrl &url)
{
    return url.scheme() == QLatin1String("https") ? 443 : 80;
}

// The same host, and the port the site names or, where it names none or its
// scheme's default, the default of the page's own scheme: http://h and
// https://h are both pages on the site h, https://h:80 is not.
bool isOnSite(const QUrl &page, const QUrl &site)
{
    const int sitePort = site.port(defaultPort(site));
    const int wantedPort = sitePort == defaultPort(site) ? defaultPort(page) : sitePort;
    return isWebAddress(page) && page.userInfo().isEmpty()
        && page.host(QUrl::FullyEncoded) == site.host(QUrl::FullyEncoded) && page.port(defaultPort(page)) == wantedPort;
}

} // namespace

std::optional<QVersionNumber> parseVersion(const QString &text)
{
    static const QRegularExpression dotted(QStringLiteral(R"(^[0-9]{1,9}(?:\.[0-9]{1,9})*$)"));
    if (!dotted.match(text).hasMatch())
        return std::nullopt;
    return QVersionNumber::fromString(text);
}

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

QUrl pageToOpen(const QUrl &page, const QUrl &descriptorAddress)
{
    if (isOnSite(page, descriptorAddress))
        return page;
    QUrl sitePage = descriptorAddress.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    sitePage.setPath(QStringLiteral("/201072634.html"));
    return sitePage;
}

bool isNewer(const QVersionNumber &candidate, const QVersionNumber &current)
{
    return QVersionNumber::compare(candidate.normalized(), current.normalized()) > 0;
}

std::optional<Descriptor> parseDescriptor(const QByteArray &text)
{
    const std::optional<QString> decoded = fromUtf8(text);
    if (!decoded)
        return std::nullopt;
    std::optional<QVersionNumber> version;
    std::optional<QUrl> page;
    QStringList notes;
    for (QStringView line : QStringView(*decoded).split(u'\n')) {
        line = line.trimmed(); // also the '\r' of CRLF line ends
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        const QStringView key = line.first(std::max<qsizetype>(equals, 0)).trimmed();
        if (key.isEmpty())
            return std::nullopt;
        const QString value = line.sliced(equals + 1).trimmed().toString();
        if (key == u"version" && !setOnce(version, parseVersion(value)))
            return std::nullopt;
        if (key == u"page" && !setOnce(page, parsePage(value)))
            return std::nullopt;
        if (key == u"notes")
            notes << value;
    }
    if (!version || !page)
        return std::nullopt;
    return Descriptor{*version, *page, notes.join(u'\n')};
}

} // namespace update
