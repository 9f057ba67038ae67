#pragma once
// The advertising strip across the top of the window. The browser lives in a
// module of its own that is loaded only after the window's first paint, so
// the web engine never delays start-up. Until then, and whenever no browser
// can be had, the strip shows a plain banner.
#include <QPixmap>
#include <QUrl>
#include <QWidget>

class AdStrip : public QWidget {
    Q_OBJECT
public:
    explicit AdStrip(QWidget *parent);

    // Navigates the browser to url, or remembers it until the browser exists.
    void Navigate(const QUrl &url);

    // Loads the browser module from appDir and shows the page asked for.
    // As root the browser is not created: its sandbox refuses to run there
    // and would take the program down, and the program never turns the
    // sandbox off by itself (QTWEBENGINE_DISABLE_SANDBOX=1 is the user's call).
    void createBrowser(const QString &appDir);

    bool hasBrowser() const { return browser_ != nullptr; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    using NavigateFn = void (*)(QWidget *, const char *);

    QPixmap banner_;
    QUrl pending_;
    QWidget *browser_ = nullptr;
    NavigateFn navigate_ = nullptr;
};

namespace 自定义方法 {
void ShowAdPage(AdStrip &strip, const QUrl &adPage);
} // namespace 自定义方法
