#pragma once
// The update descriptor: UTF-8 text of key=value lines that names the newest
// version of the program, the page to download it from and optional notes.
//
//   # lines starting with '#' and blank lines are skipped
//   version=3.9.0.0
//   page=https://tessaro.example/download.html
//   notes=first line of the notes      (each notes line adds one line)
//
// Keys are case-sensitive; blanks around keys and values are dropped; other
// keys are ignored so that later descriptors can say more.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVersionNumber>
#include <optional>

namespace update {

struct Descriptor {
    QVersionNumber version;
    QUrl page;
    QString notes;
};

// Nothing when the text is not UTF-8, a line is not key=value, version or
// page is missing, repeated or malformed, or the page is not a web address.
std::optional<Descriptor> parseDescriptor(const QByteArray &text);

// Dotted decimal numbers such as "3.8.0.3", each of one to nine digits.
std::optional<QVersionNumber> parseVersion(const QString &text);

// An http or https address with a host.
bool isWebAddress(const QUrl &url);

// What "前往下载" opens for a descriptor asked for at descriptorAddress, whose
// host and port are the site's own: the page when it is a web address on the
// site with no user name or password in it, otherwise the site's own page.
QUrl pageToOpen(const QUrl &page, const QUrl &descriptorAddress);

// candidate > current, where missing trailing parts count as zero
// (3.8 and 3.8.0.0 are the same version).
bool isNewer(const QVersionNumber &candidate, const QVersionNumber &current);

} // namespace update
