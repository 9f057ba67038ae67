// The advertising strip's own decisions, with a stand-in for the browser:
// the banner until the page is there, and where the page may go.
#include "app/AdStrip.h"
#include "support/QtPrinters.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// The site a page is judged against: scheme, host and port together.
const QUrl kAdPage("http://www.tessaro.test:8042/ad/201072634_1.html");

struct NavigationCase {
    const char *name;
    QString target;
    bool userClicked;
    bool mainFrame;
    AdNavigation verdict;
};

void PrintTo(const NavigationCase &c, std::ostream *os)
{
    *os << c.name;
}

// Unclicked main-frame moves are followed only to the same scheme, host and port. Clicks on any
// http or https address go to the browser program, the site's own pages included. file, mailto and
// javascript are refused even when clicked. Frames may come from any web host or be about:srcdoc,
// but never a local file.
const NavigationCase kNavigationCases[] = {
    {"TheAdPageItself", "http://www.tessaro.test:8042/ad/201072634_1.html", false, true, AdNavigation::Follow},
    {"AnotherPageOfTheSite", "http://www.tessaro.test:8042/ad/next.html", false, true, AdNavigation::Follow},
    {"AnotherHost", "http://evil.test:8042/ad/201072634_1.html", false, true, AdNavigation::Refuse},
    {"AnotherPort", "http://www.tessaro.test:8043/ad/201072634_1.html", false, true, AdNavigation::Refuse},
    {"TheSiteOverHttps", "https://www.tessaro.test:8042/ad/201072634_1.html", false, true, AdNavigation::Refuse},
    {"ALocalFile", "file:///etc/passwd", false, true, AdNavigation::Refuse},
    {"AnotherProgramsScheme", "mailto:x@tessaro.test", false, true, AdNavigation::Refuse},
    {"ClickedLinkToAnotherHost", "https://shop.test/item?id=1", true, true, AdNavigation::OpenInBrowser},
    {"ClickedLinkOfTheSite", "http://www.tessaro.test:8042/201072634.html", true, true, AdNavigation::OpenInBrowser},
    {"ClickedLinkInAFrame", "http://shop.test/", true, false, AdNavigation::OpenInBrowser},
    {"ClickedLocalFile", "file:///etc/passwd", true, true, AdNavigation::Refuse},
    {"ClickedAnotherProgramsScheme", "mailto:x@tessaro.test", true, true, AdNavigation::Refuse},
    {"ClickedScript", "javascript:alert(1)", true, true, AdNavigation::Refuse},
    {"FrameFromAnotherHost", "http://banners.test/b.html", false, false, AdNavigation::Follow},
    {"FrameOfItsOwn", "about:srcdoc", false, false, AdNavigation::Follow},
    {"FrameWithALocalFile", "file:///etc/passwd", false, false, AdNavigation::Refuse},
};

class Navigation : public ::testing::TestWithParam<NavigationCase> {};

TEST_P(Navigation, FollowsOnlyTheSiteAndOpensOnlyClickedWebAddresses)
{
    const NavigationCase &c = GetParam();
    // A plain function of the ad page, the target, the click and the frame, so it is checked
    // without any browser.
    EXPECT_EQ(judgeAdNavigation(kAdPage, QUrl(c.target), c.userClicked, c.mainFrame), c.verdict);
}

INSTANTIATE_TEST_SUITE_P(Cases, Navigation, ::testing::ValuesIn(kNavigationCases),
                         [](const auto &test) { return std::string(test.param.name); });

// A browser that shows a plain colour and does what the test tells it.
class StandInBrowser : public QWidget, public AdBrowser {
public:
    // The hooks are the strip's callbacks; tests call them directly to act as the browser
    // reporting loads and asking for verdicts.
    StandInBrowser(QWidget *parent, AdBrowserHooks given) : QWidget(parent), hooks(std::move(given))
    {
        setAutoFillBackground(true);
        QPalette p = palette();
        // The magenta fill is what pageOnScreen looks for, telling the browser apart from the
        // banner by one pixel.
        p.setColor(QPalette::Window, Qt::magenta);
        setPalette(p);
    }
    QWidget *widget() override { return this; }
    // Records the address instead of loading it, so a test can see what the strip asked for.
    void navigate(const QUrl &url) override { navigated << url; }
    // Counted, so a test can tell a stop that came twice from none at all.
    void stop() override { ++stops; }

    AdBrowserHooks hooks;
    QList<QUrl> navigated;
    int stops = 0;
};

class AdStripTest : public ::testing::Test {
protected:
    AdStripTest()
    {
        strip.resize(695, 59);
        strip.onOpenLink = [this](const QUrl &page) { opened << page; };
        ShowAdPage(strip, kAdPage);
        // The hooks are taken from the strip before adopt, which is when the strip navigates (the
        // first test sees kAdPage in navigated).
        browser = new StandInBrowser(&strip, strip.hooks());
        // Started before adopt, so elapsed() can only overstate the time since navigating, never
        // understate it.
        sinceNavigated.start();
        strip.adopt(browser);
        strip.show();
    }

    // What the user sees in the middle of the strip.
    bool pageOnScreen() { return strip.grab().toImage().pixelColor(347, 29) == QColor(Qt::magenta); }

    // Passed to the strip as its time to give up, kept short so the timeout test finishes quickly.
    static constexpr int kGiveUpMs = 300;
    // Only a stuck event loop takes this long, even on a busy machine.
    static constexpr int kWithinMs = 30000;
    QElapsedTimer sinceNavigated; // started before the strip navigates
    QWidget window;
    // Declared after window, so it is built after it and destroyed before it, leaving its parent
    // when it goes rather than being deleted twice.
    AdStrip strip{&window, kGiveUpMs};
    StandInBrowser *browser = nullptr;
    QList<QUrl> opened;
};

TEST_F(AdStripTest, ShowsTheBannerUntilThePageHasLoaded)
{
    EXPECT_EQ(browser->navigated, QList<QUrl>{kAdPage});
    EXPECT_FALSE(pageOnScreen());
    // Called directly with no event loop running, so the switch to the page must happen at once.
    browser->hooks.loaded(true);
    EXPECT_TRUE(pageOnScreen());
    EXPECT_TRUE(strip.showsPage());
}

TEST_F(AdStripTest, ShowsTheBannerWhenALoadFails)
{
    browser->hooks.loaded(false);
    EXPECT_FALSE(pageOnScreen());
    browser->hooks.loaded(true);
    // A failure after a success brings the banner back.
    browser->hooks.loaded(false);
    EXPECT_FALSE(pageOnScreen());
    EXPECT_FALSE(strip.showsPage());
}

TEST_F(AdStripTest, ALinkTheUserClickedGoesToTheOpener)
{
    const QUrl link("http://shop.test/item");
    // The same verdict the pure function gives, reached through the hooks the browser would use.
    ASSERT_EQ(browser->hooks.judge(link, true, true), AdNavigation::OpenInBrowser);
    browser->hooks.openInBrowser(link);
    EXPECT_EQ(opened, QList<QUrl>{link});
}

// A busy machine only makes the stop come later, never sooner.
TEST_F(AdStripTest, GivesUpOnAPageThatDoesNotLoadInTime)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return browser->stops > 0; }, kWithinMs));
    // The lower bound is 150 ms; only kWithinMs limits how late the stop may come.
    EXPECT_GE(sinceNavigated.elapsed(), kGiveUpMs / 2) << "stopped before its time";
    // A page is stopped once, not on every tick.
    EXPECT_EQ(browser->stops, 1);
    EXPECT_FALSE(pageOnScreen());
}

TEST_F(AdStripTest, APageThatLoadedInTimeIsNotStopped)
{
    browser->hooks.loaded(true);
    // A timer due well after the strip's would be: the event loop runs the
    // strip's first, had it been left running.
    bool pastGiveUp = false;
    // Fires at 600 ms, after the strip's 300 ms timer would have fired had it still been running.
    QTimer::singleShot(2 * kGiveUpMs, [&pastGiveUp] { pastGiveUp = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return pastGiveUp; }, kWithinMs));
    EXPECT_EQ(browser->stops, 0);
    EXPECT_TRUE(pageOnScreen());
}

} // namespace
