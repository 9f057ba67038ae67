// The advertising strip's browser, kept out of the program so that the web
// engine is loaded only once the window is on screen.
//
// The page is remote content over plain HTTP: whoever answers for the host
// writes it. So it gets a private, memory-only profile, no scroll bars and no
// sound; no dialog of any kind (alert, confirm, prompt, leaving the page,
// file and colour choosers, sign-in); no window of its own; every permission
// it asks for is denied, the clipboard and local files are out of reach, and
// where it may go is the strip's decision (AdBrowserHooks::judge). A link
// counts as clicked only right after a real click or Enter in the strip, so a
// script clicking links opens nothing.
#include "app/AdBrowser.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// How long after the user's click a navigation still counts as the click's.
constexpr qint64 kClickLastsMs = 1000;

struct Setting {
    QWebEngineSettings::WebAttribute attribute;
    bool on;
};

constexpr Setting kSettings[] = {
    {QWebEngineSettings::ShowScrollBars, false},
    {QWebEngineSettings::JavascriptCanOpenWindows, false},
    {QWebEngineSettings::JavascriptCanAccessClipboard, false},
    {QWebEngineSettings::JavascriptCanPaste, false},
    {QWebEngineSettings::LocalContentCanAccessFileUrls, false},
    {QWebEngineSettings::LocalContentCanAccessRemoteUrls, false},
    {QWebEngineSettings::AllowWindowActivationFromJavaScript, false},
    {QWebEngineSettings::FocusOnNavigationEnabled, false},
    {QWebEngineSettings::FullScreenSupportEnabled, false},
    {QWebEngineSettings::ScreenCaptureEnabled, false},
    {QWebEngineSettings::PluginsEnabled, false},
    {QWebEngineSettings::PdfViewerEnabled, false},
    {QWebEngineSettings::NavigateOnDropEnabled, false},
    {QWebEngineSettings::ErrorPageEnabled, false},
};

class AdView;

class AdPage : public QWebEnginePage {
public:
    AdPage(QWebEngineProfile *profile, AdView &view);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType) override { return nullptr; }
    QStringList chooseFiles(FileSelectionMode, const QStringList &, const QStringList &) override { return {}; }
    // Nobody is asked. A confirm, also the one a page raises to keep the
    // user from leaving it, counts as yes: it decides nothing outside the
    // page, and where the page may go is judged anyway.
    void javaScriptAlert(const QUrl &, const QString &) override {}
    bool javaScriptConfirm(const QUrl &, const QString &) override { return true; }
    bool javaScriptPrompt(const QUrl &, const QString &, const QString &, QString *) override { return false; }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int, const QString &) override {}

private:
    AdNavigation judge(const QUrl &url, bool userClicked, bool mainFrame);

    AdView &view_;
};

class AdView : public QWebEngineView, public AdBrowser {
public:
    AdView(QWidget *parent, const AdBrowserHooks &hooks) : QWebEngineView(parent), hooks_(hooks)
    {
        setObjectName(QStringLiteral("WebBrowser_AD_View"));
        setContextMenuPolicy(Qt::NoContextMenu);
        setAcceptDrops(false); // a dropped file would hand the page its content
        // The profile is the strip's child, made after this view, so that it
        // outlives the page.
        auto *profile = new QWebEngineProfile(parent);
        setPage(new AdPage(profile, *this));
        page()->setAudioMuted(true);
        connect(page(), &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
            // A navigation refused or stopped leaves the page as it was.
            if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
                hooks_.loaded(!isHttpError(info));
            else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
                hooks_.loaded(false);
        });
        connect(page(), &QWebEnginePage::renderProcessTerminated, this, [this] { hooks_.loaded(false); });
        qApp->installEventFilter(this);
    }

    QWidget *widget() override { return this; }
    void navigate(const QUrl &url) override { load(url); }
    void stop() override { triggerPageAction(QWebEnginePage::Stop); }

    const AdBrowserHooks &hooks() const { return hooks_; }

    // Whether the user clicked in the strip a moment ago; each click counts once.
    bool takeUserClick()
    {
        const bool fresh = clickPending_ && sinceClick_.elapsed() < kClickLastsMs;
        clickPending_ = false;
        return fresh;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
            if (isUserInput(event) && isInside(watched)) {
                clickPending_ = true;
                sinceClick_.start();
            }
            break;
        case QEvent::ChildPolished:
            // A dialog the engine would open over the strip (a colour chooser,
            // a sign-in question) is closed as it comes up.
            if (watched == this)
                if (auto *dialog = qobject_cast<QDialog *>(static_cast<QChildEvent *>(event)->child()))
                    QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // An error page the server sent (404, 500 ...) is no advert.
    static bool isHttpError(const QWebEngineLoadingInfo &info)
    {
        return info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain && info.errorCode() >= 400;
    }

    static bool isUserInput(QEvent *event)
    {
        if (event->type() != QEvent::KeyPress)
            return true;
        const int key = static_cast<QKeyEvent *>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    }

    bool isInside(QObject *watched) const
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        return widget && (widget == this || isAncestorOf(widget));
    }

    AdBrowserHooks hooks_;
    QElapsedTimer sinceClick_;
    bool clickPending_ = false;
};

AdPage::AdPage(QWebEngineProfile *profile, AdView &view) : QWebEnginePage(profile, &view), view_(view)
{
    for (const Setting &s : kSettings)
        settings()->setAttribute(s.attribute, s.on);
    connect(this, &QWebEnginePage::featurePermissionRequested, this, [this](const QUrl &origin, Feature feature) {
        setFeaturePermission(origin, feature, PermissionDeniedByUser);
    });
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest &request) {
        // No window is ever made: a link the user clicked goes to the browser program.
        judge(request.requestedUrl(), request.isUserInitiated() && view_.takeUserClick(), true);
    });
    connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
            [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
            [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
}

bool AdPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    const bool clicked = type == NavigationTypeLinkClicked && view_.takeUserClick();
    return judge(url, clicked, isMainFrame) == AdNavigation::Follow;
}

// Asks the strip, and hands the address to the browser program when it says so.
AdNavigation AdPage::judge(const QUrl &url, bool userClicked, bool mainFrame)
{
    const AdNavigation verdict = view_.hooks().judge(url, userClicked, mainFrame);
    if (verdict == AdNavigation::OpenInBrowser)
        view_.hooks().openInBrowser(url);
    return verdict;
}

} // namespace

extern "C" Q_DECL_EXPORT AdBrowser *tessaro_ad_create(QWidget *parent, const AdBrowserHooks &hooks)
{
    return new AdView(parent, hooks);
}
