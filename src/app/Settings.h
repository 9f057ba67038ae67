#pragma once
// The program's only two settings. Shipped values come from the build; the
// environment variables TESSARO_SITE_HOST and TESSARO_BROWSER_PROGRAM
// override them. Nothing else is read and nothing is written.
#include <QString>
#include <QUrl>

struct Settings {
    QString siteHost;
    QString browserProgram;

    static Settings shipped();
    static Settings fromEnvironment();

    // A host name or address with an optional port ("example.com",
    // "127.0.0.1:8080", "[::1]:80"); anything else is refused.
    static bool isValidHost(const QString &host);

    QUrl adPage() const;           // shown in the advertising strip
    QUrl sitePage() const;         // opened by the site link
    QUrl updateDescriptor() const; // handed to the update library
};
