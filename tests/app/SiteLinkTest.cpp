// The site link opens the site page with the browser program, else with the
// desktop's opener, else tells the user the address.
#include "app/SiteLink.h"
#include "support/MessageRecorder.h"
#include "support/QtPrinters.h"

#include <QDesktopServices>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QUrl kPage("http://www.tessaro.test:8042/201072634.html");

// Stands in for the desktop's opener of http addresses.
class DesktopOpener : public QObject {
    Q_OBJECT
public:
    // Registering a handler for the http scheme makes QDesktopServices::openUrl call open instead
    // of the platform's opener. The destructor unregisters it so that later tests see the platform
    // again.
    DesktopOpener() { QDesktopServices::setUrlHandler("http", this, "open"); }
    ~DesktopOpener() override { QDesktopServices::unsetUrlHandler("http"); }
    Q_INVOKABLE void open(const QUrl &url) { opened << url.toString(); }
    QStringList opened;
};

// A browser program that writes its arguments to a file, one a line.
class RecordingBrowser {
public:
    // The script prints each argument on its own line into the record file, so a single address
    // arrives as the address plus one newline. Owner execute permission is needed for the process
    // to start.
    RecordingBrowser()
    {
        QFile script(program());
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + QFile::encodeName(record()) + "'\n");
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString program() const { return dir_.filePath("browser"); }
    QString record() const { return dir_.filePath("args"); }
    // Stays empty until the script has run, which is what the first test polls for.
    QString arguments() const
    {
        QFile file(record());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    // Removed with the object, taking the script and its record with it.
    QTemporaryDir dir_;
};

TEST(SiteLink, StartsTheBrowserProgramWithTheAddress)
{
    RecordingBrowser browser;
    DesktopOpener desktop;
    MessageRecorder messages;
    OpenSitePage(browser.program(), kPage);
    // The browser runs as a separate process, so the record is polled for up to ten seconds rather
    // than read at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !browser.arguments().isEmpty(); }, 10000));
    EXPECT_EQ(browser.arguments(), kPage.toString() + "\n");
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST(SiteLink, WithoutTheBrowserProgramTheDesktopOpensTheAddress)
{
    DesktopOpener desktop;
    MessageRecorder messages;
    // This path cannot be started, so the page must go to the desktop opener, and no message may
    // be shown.
    OpenSitePage("/nonexistent/browser", kPage);
    EXPECT_EQ(desktop.opened, QStringList{kPage.toString()});
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST(SiteLink, WhenNothingOpensTheAddressAMessageGivesIt)
{
    // No handler is registered here, so opening any address must fail on this machine. Where the
    // platform opens addresses itself, the message path cannot be reached, and the assert stops
    // the test.
    ASSERT_FALSE(QDesktopServices::openUrl(QUrl("http://probe.invalid/")))
        << "this platform opens addresses by itself";
    MessageRecorder messages;
    OpenSitePage("/nonexistent/browser", kPage);
    ASSERT_EQ(messages.messages.size(), 1);
    // The message must end with the address alone on its last line.
    EXPECT_TRUE(messages.messages.front().endsWith("\n" + kPage.toString())) << messages.messages.front().toStdString();
}

} // namespace

#include "SiteLinkTest.moc"
