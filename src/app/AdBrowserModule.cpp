// The advertising strip's browser, kept out of the program so that the web
// engine is loaded only once the window is on screen.
#include <QUrl>
#include <QWebEngineView>

extern "C" {

Q_DECL_EXPORT QWidget *tessaro_ad_create(QWidget *parent)
{
    auto *view = new QWebEngineView(parent);
    view->setObjectName(QStringLiteral("WebBrowser_AD_View"));
    view->setContextMenuPolicy(Qt::NoContextMenu);
    return view;
}

Q_DECL_EXPORT void tessaro_ad_navigate(QWidget *view, const char *url)
{
    static_cast<QWebEngineView *>(view)->load(QUrl::fromEncoded(url));
}

} // extern "C"
