/*
 * Decides where the advert page may go and drives the strip's browser. createBrowser loads the
 * module and hands it hooks(); adopt keeps the browser hidden and replays the address Navigate
 * remembered. Each load result shows or hides the browser over the painted banner. pending_ is
 * both the page to load and the place targets are judged against.
 */
#include "app/AdStrip.h"

#include "app/SiteLink.h"

#include <QDir>
#include <QLibrary>
#include <QPainter>
#include <unistd.h>

namespace {

bool sandboxWouldRefuse()
{
    // Only for root, and only when the user has not set the variable to exactly "1".
    return geteuid() == 0 && qgetenv("QTWEBENGINE_DISABLE_SANDBOX") != "1";
}

// Content a frame makes of itself, which reaches nothing outside the page.
bool isFrameContent(const QUrl &url)
{
    return url.scheme() == QLatin1String("about") || url.scheme() == QLatin1String("data")
           || url.scheme() == QLatin1String("blob");
}

bool isSamePlace(const QUrl &a, const QUrl &b)
{
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port(80) == b.port(80);
}

} // namespace

AdNavigation judgeAdNavigation(const QUrl &adPage, const QUrl &target, bool userClicked, bool mainFrame)
{
    // A click never keeps the strip on the target: a web address goes to the browser program, and
    // anything else is refused.
    if (userClicked)
        return isWebAddress(target) ? AdNavigation::OpenInBrowser : AdNavigation::Refuse;
    const bool allowed = mainFrame ? isSamePlace(target, adPage) : isWebAddress(target) || isFrameContent(target);
    return allowed ? AdNavigation::Follow : AdNavigation::Refuse;
}

AdStrip::AdStrip(QWidget *parent, int giveUpMs) : QWidget(parent), banner_(QStringLiteral(":/art/banner.jpg"))
{
    setObjectName(QStringLiteral("WebBrowser_AD"));
    giveUp_.setSingleShot(true);
    giveUp_.setInterval(giveUpMs);
    // browser_ is set whenever this fires, since only Navigate starts the timer, after its null
    // check; a stopped load reports nothing, so the banner stays.
    connect(&giveUp_, &QTimer::timeout, this, [this] { browser_->stop(); });
}

// The browser goes first, while the strip its hooks call is still whole.
AdStrip::~AdStrip()
{
    if (browser_)
        delete browser_->widget();
}

void AdStrip::Navigate(const QUrl &url)
{
    pending_ = url;
    if (!browser_)
        return;
    browser_->navigate(url);
    giveUp_.start();
}

void AdStrip::createBrowser(const QString &appDir)
{
    if (browser_ || sandboxWouldRefuse())
        return;
    QLibrary module(QDir(appDir).filePath(QStringLiteral("tessaro_adstrip")));
    const auto create = reinterpret_cast<CreateAdBrowserFn>(module.resolve(kCreateAdBrowser));
    if (!create)
        return;
    if (AdBrowser *browser = create(this, hooks()))
        adopt(browser);
}

AdBrowserHooks AdStrip::hooks()
{
    return {
        [this](const QUrl &target, bool userClicked, bool mainFrame) {
            return judgeAdNavigation(pending_, target, userClicked, mainFrame);
        },
        [this](const QUrl &page) {
            if (onOpenLink)
                onOpenLink(page);
        },
        [this](bool succeeded) { loaded(succeeded); },
    };
}

void AdStrip::adopt(AdBrowser *browser)
{
    browser_ = browser;
    browser_->widget()->setGeometry(rect());
    browser_->widget()->hide(); // the banner until the page is there
    if (pending_.isValid())
        Navigate(pending_);
}

bool AdStrip::showsPage() const
{
    return browser_ && browser_->widget()->isVisibleTo(this);
}

void AdStrip::loaded(bool succeeded)
{
    if (succeeded)
        giveUp_.stop();
    // A failure shows the banner again but leaves the give-up timer running.
    browser_->widget()->setVisible(succeeded);
}

void AdStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), banner_);
}

void ShowAdPage(AdStrip &strip, const QUrl &adPage)
{
    strip.Navigate(adPage);
}
