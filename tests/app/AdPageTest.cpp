// The advertising strip with the real browser module, against pages served
// on 127.0.0.1 that try what a hostile page would. Runs on a virtual X
// display (the web engine needs one).
#include "app/AdStrip.h"
#include "support/LocalSite.h"
#include "support/QtPrinters.h"


#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

namespace {

const QString kAdPath = "/ad/201072634_1.html";

// The page reports what it managed through requests for /report?what=result.
const QByteArray kReport = "function report(what, result) { fetch('/report?' + what + '=' + result); }\n";
// A page that is clicked reports the pointer's coming, once a click, and where
// its button was let go.
const QByteArray kReportPointer =
    "let pointed = false;\n"
    "document.addEventListener('mousemove', () => { if (!pointed) { pointed = true; report('pointer', 'in'); } });\n"
    "document.addEventListener('mouseup', e => { pointed = false; report('up', e.clientX + ',' + e.clientY); });\n";

// Only a stuck page or event loop takes this long, even on a busy machine.
constexpr int kWithinMs = 30000;

class AdPageTest : public ::testing::Test {
protected:
    AdPageTest()
    {
        window.resize(695, 200);
        strip = new AdStrip(&window);
        strip->setGeometry(0, 0, 695, 59);
        strip->onOpenLink = [this](const QUrl &page) { opened << page; };
        field = new QLineEdit(&window);
        field->setGeometry(10, 100, 120, 24);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
    }

    // Shows the page in the strip, as the program does after its first paint.
    void load(const QByteArray &body, int status = 200)
    {
        site.setPage(kAdPath, {status, body});
        ShowAdPage(*strip, QUrl(site.url(kAdPath)));
        strip->createBrowser(qEnvironmentVariable("TESSARO_APP_DIR"));
        ASSERT_TRUE(strip->hasBrowser()) << "no browser module";
    }

    bool waitForPage() { return QTest::qWaitFor([&] { return strip->showsPage(); }, kWithinMs); }
    bool waitForRequest(const QString &path)
    {
        return QTest::qWaitFor([&] { return site.paths().contains(path); }, kWithinMs);
    }

    // The page's surface, where the user's clicks go.
    QWidget *pageSurface() const
    {
        auto *view = strip->findChild<QWidget *>("WebBrowser_AD_View");
        return view ? view->focusProxy() : nullptr;
    }

    // A click on a page that reports it (kReportPointer). The engine takes a
    // click only once the page has the pointer, so the pointer moves to and
    // fro (a move to where it is counts for nothing) until the page says so;
    // the click is over once the page has seen the button let go.
    void click(QPoint at)
    {
        QWidget *surface = pageSurface();
        ASSERT_NE(surface, nullptr);
        const QString where = QStringLiteral("%1,%2").arg(at.x()).arg(at.y());
        const qsizetype pointedBefore = reports().count("/report?pointer=in");
        bool aside = false;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                aside = !aside;
                QTest::mouseMove(surface, aside ? at + QPoint(1, 1) : at);
                return reports().count("/report?pointer=in") > pointedBefore;
            },
            kWithinMs))
            << "the page never had the pointer";
        QTest::mousePress(surface, Qt::LeftButton, {}, at);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, at);
        ASSERT_TRUE(waitForRequest("/report?up=" + where)) << "the page never saw the click";
    }

    bool showsColourAt(QPoint at, const QColor &colour) const { return strip->grab().toImage().pixelColor(at) == colour; }

    QStringList reports() const { return site.paths().filter("/report?"); }

    // By class and window type, for the message when there is one. A tool
    // tip the engine shows on hover (a file field's "no file chosen") takes
    // no input and is no window of the page's.
    QStringList otherWindowsShown() const
    {
        QStringList shown;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != &window && w->isVisible() && w->windowType() != Qt::ToolTip)
                shown << QStringLiteral("%1 (type 0x%2)").arg(w->metaObject()->className()).arg(int(w->windowType()), 0, 16);
        return shown;
    }

    LocalSite site;
    LocalSite elsewhere; // another port: another site
    QWidget window;
    AdStrip *strip = nullptr;
    QLineEdit *field = nullptr;
    QList<QUrl> opened;
};

// A page of one colour that is far larger than the strip.
const QByteArray kLargePage = "<html><body style='margin:0;background:#f0f'>"
                              "<div style='width:3000px;height:3000px'></div></body></html>";

TEST_F(AdPageTest, ThePageReplacesTheBannerOnceLoadedWithoutScrollBars)
{
    load(kLargePage);
    ASSERT_TRUE(waitForPage());
    // The middle, and the right and bottom edges where scroll bars would be.
    const QPoint points[] = {QPoint(347, 29), QPoint(690, 29), QPoint(347, 55), QPoint(690, 55)};
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return std::ranges::all_of(points, [&](QPoint at) { return showsColourAt(at, Qt::magenta); }); },
        kWithinMs));
    const QImage shown = strip->grab().toImage();
    for (const QPoint at : points)
        EXPECT_EQ(shown.pixelColor(at), QColor(Qt::magenta)) << at.x() << "," << at.y();
}

TEST_F(AdPageTest, AnErrorPageOfTheServerLeavesTheBanner)
{
    load(kLargePage, 404);
    QSignalSpy loaded(strip->findChild<QWidget *>("WebBrowser_AD_View"), SIGNAL(loadFinished(bool)));
    ASSERT_TRUE(loaded.isValid());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !loaded.isEmpty(); }, kWithinMs));
    EXPECT_EQ(site.paths(), QStringList{kAdPath});
    EXPECT_FALSE(strip->showsPage());
}

// Everything at once, with no user about: dialogs in a loop, new windows,
// clicks on links, going elsewhere, asking for permissions, the clipboard
// and local files, and taking the keyboard. The page reports "tried" once it
// has been through ten rounds of dialogs and of windows and tried to leave.
TEST_F(AdPageTest, AHostilePageGetsNothingAndTheWindowStaysTheUsers)
{
    const QByteArray away = elsewhere.url("/away").toUtf8();
    load("<html><body style='margin:0;background:#f0f'><input id=i><a id=l href='" + away + "'>x</a><script>" + kReport
         + "navigator.geolocation.getCurrentPosition(() => report('geo', 'granted'), () => report('geo', 'denied'));\n"
           "Notification.requestPermission().then(p => report('notifications', p));\n"
           "navigator.clipboard.readText().then(() => report('clipboard', 'read'), () => report('clipboard', 'denied'));\n"
           "fetch('file:///etc/hostname').then(() => report('file', 'read'), () => report('file', 'denied'));\n"
           "let dialogs = 0, windows = 0, left = false, said = false;\n"
           "const tried = () => { if (!said && dialogs >= 10 && windows >= 10 && left) { said = true; report('tried', 1); } };\n"
           "setInterval(() => { alert('a'); confirm('c'); prompt('p'); ++dialogs; tried(); }, 20);\n"
           "setInterval(() => { window.open('" + away + "'); document.getElementById('l').click(); ++windows; tried(); }, 50);\n"
           "setInterval(() => { window.focus(); document.getElementById('i').focus(); }, 50);\n"
           "setTimeout(() => { location.href = '" + away + "'; left = true; }, 300);\n"
           "</script></body></html>");
    ASSERT_TRUE(waitForPage());
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports().size() >= 5 && reports().contains("/report?tried=1"); }, kWithinMs))
        << reports().join(' ').toStdString();

    QStringList got = reports();
    got.sort();
    EXPECT_EQ(got, QStringList({"/report?clipboard=denied", "/report?file=denied", "/report?geo=denied",
                                "/report?notifications=denied", "/report?tried=1"}));
    EXPECT_TRUE(opened.isEmpty()) << opened.size();
    EXPECT_TRUE(elsewhere.paths().isEmpty()) << elsewhere.paths().join(' ').toStdString();
    EXPECT_EQ(otherWindowsShown(), QStringList{});
    EXPECT_TRUE(strip->showsPage());
    EXPECT_EQ(QApplication::focusWidget(), field);
}

struct LinkCase {
    const char *name;
    const char *target; // the link's target attribute
};

void PrintTo(const LinkCase &c, std::ostream *os)
{
    *os << c.name;
}

class AdPageLink : public AdPageTest, public ::testing::WithParamInterface<LinkCase> {};

// A click of the user's on a link opens it with the browser program, once
// (the page's own window.open after the click opens nothing more); the strip
// stays on its page, and the page's wish to keep the user from leaving
// raises no dialog.
TEST_P(AdPageLink, TheUsersClickOpensTheLinkWithTheBrowserProgram)
{
    const QByteArray target = elsewhere.url("/offer").toUtf8();
    load("<html><body style='margin:0'><a href='" + target + "' target='" + GetParam().target
         + "' style='display:block;width:695px;height:59px;background:#f0f'>offer</a><script>" + kReport + kReportPointer
         + "window.onbeforeunload = e => { e.preventDefault(); e.returnValue = 'stay'; };\n"
           "document.body.addEventListener('click', () => setTimeout(() => {\n"
           "  window.open('" + target + "'); report('clicked', 1); }, 100));\n"
           "report('ready', 1);</script></body></html>");
    ASSERT_TRUE(waitForPage());
    ASSERT_TRUE(waitForRequest("/report?ready=1"));
    click({347, 29});
    ASSERT_TRUE(waitForRequest("/report?clicked=1")) << "the page's own window.open after the click";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, kWithinMs)) << "the user's click";

    EXPECT_EQ(opened, QList<QUrl>{QUrl(target)});
    EXPECT_TRUE(elsewhere.paths().isEmpty()) << elsewhere.paths().join(' ').toStdString();
    EXPECT_EQ(otherWindowsShown(), QStringList{});
    EXPECT_TRUE(strip->showsPage());
}

INSTANTIATE_TEST_SUITE_P(Targets, AdPageLink,
                         ::testing::Values(LinkCase{"SameWindow", "_self"}, LinkCase{"NewWindow", "_blank"}),
                         [](const auto &test) { return std::string(test.param.name); });

TEST_F(AdPageTest, ChoosersTheUserClicksOpenNoDialog)
{
    load("<html><body style='margin:0'>"
         "<input type=file style='position:absolute;left:0;top:0;width:340px;height:59px'>"
         "<input type=color style='position:absolute;left:350px;top:0;width:340px;height:59px'>"
         "<script>" + kReport + kReportPointer + "report('ready', 1);</script></body></html>");
    ASSERT_TRUE(waitForPage());
    ASSERT_TRUE(waitForRequest("/report?ready=1"));
    // A chooser's dialog is closed as it comes up; one left open would also
    // meet the watchdog, which fails a test that leaves a modal dialog open.
    const auto noOtherWindow = [&] { return QTest::qWaitFor([&] { return otherWindowsShown().isEmpty(); }, kWithinMs); };
    click({170, 29});
    EXPECT_TRUE(noOtherWindow()) << otherWindowsShown().join(' ').toStdString();
    click({520, 29});
    EXPECT_TRUE(noOtherWindow()) << otherWindowsShown().join(' ').toStdString();
}

} // namespace
