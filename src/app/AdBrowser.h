#pragma once
// What the advertising strip and its browser module say to each other. The
// module is built against the web engine and loaded at run time; the program
// knows the browser only through this header.
#include <QUrl>
#include <functional>

class QWidget;

// What becomes of a navigation the advert page starts.
enum class AdNavigation {
    Follow,        // the strip goes there
    OpenInBrowser, // the browser program opens it; the strip stays
    Refuse,        // nothing happens
};

struct AdBrowserHooks {
    // userClicked: a click (or Enter) of the user's in the strip started it,
    // a moment ago; a page's own scripts never count.
    std::function<AdNavigation(const QUrl &target, bool userClicked, bool mainFrame)> judge;
    std::function<void(const QUrl &page)> openInBrowser;
    // When a load of the strip's page ends: whether the page is there (an
    // HTTP error page is not). A navigation refused or stopped reports nothing.
    std::function<void(bool succeeded)> loaded;
};

class AdBrowser {
public:
    virtual ~AdBrowser() = default;
    // The browser's widget, a child of the strip; deleting it deletes the browser.
    virtual QWidget *widget() = 0;
    virtual void navigate(const QUrl &url) = 0;
    virtual void stop() = 0;
};

// The module's one entry, named kCreateAdBrowser: a browser made as a child
// of parent, or nullptr.
using CreateAdBrowserFn = AdBrowser *(*)(QWidget *parent, const AdBrowserHooks &hooks);
inline constexpr char kCreateAdBrowser[] = "tessaro_ad_create";
