#pragma once
// The advertising strip across the top of the window. The browser lives in a
// module of its own that is loaded only after the window's first paint, so
// the web engine never delays start-up.
//
// The strip shows the program's banner until the advert page has loaded
// successfully, and again whenever a load of the strip fails; a page that has
// not loaded within giveUpMs is stopped. The page is remote content, so it
// is held on a short leash (the module enforces the rest): it never leaves
// the site's own pages, and a link the user clicks opens with the browser
// program instead.
#include "app/AdBrowser.h"

#include <QPixmap>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>

class AdStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGiveUpMs = 15000;

    explicit AdStrip(QWidget *parent, int giveUpMs = kGiveUpMs);
    ~AdStrip() override;

    // Navigates the browser to url, or remembers it until the browser exists.
    void Navigate(const QUrl &url);

    // Loads the browser module from appDir and shows the page asked for.
    // As root the browser is not created: its sandbox refuses to run there
    // and would take the program down, and the program never turns the
    // sandbox off by itself (QTWEBENGINE_DISABLE_SANDBOX=1 is the user's call).
    void createBrowser(const QString &appDir);

    // What a browser made for this strip must be given.
    AdBrowserHooks hooks();
    // Takes browser, made with hooks() as a child of the strip, as its own.
    void adopt(AdBrowser *browser);

    bool hasBrowser() const { return browser_ != nullptr; }
    // Whether the advert page is on show (else the banner is).
    bool showsPage() const;

    // A link the user clicked in the page.
    std::function<void(const QUrl &page)> onOpenLink;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    void loaded(bool succeeded);

    QPixmap banner_;
    QUrl pending_;
    AdBrowser *browser_ = nullptr; // a child widget
    QTimer giveUp_;
};

// Where the advert page at adPage may go: a link the user clicked opens with
// the browser program when it is a web address; otherwise the strip follows
// only to the site's own pages (scheme, host and port of adPage), and a
// frame inside the page only to web addresses or to content of its own.
AdNavigation judgeAdNavigation(const QUrl &adPage, const QUrl &target, bool userClicked, bool mainFrame);

// Asks the strip to navigate to the advertising page.
void ShowAdPage(AdStrip &strip, const QUrl &adPage);
