#include "app/AdStrip.h"

#include <QDir>
#include <QLibrary>
#include <QPainter>
#include <unistd.h>

namespace {

bool sandboxWouldRefuse()
{
    return geteuid() == 0 && qgetenv("QTWEBENGINE_DISABLE_SANDBOX") != "1";
}

} // namespace

AdStrip::AdStrip(QWidget *parent) : QWidget(parent), banner_(QStringLiteral(":/art/banner.jpg"))
{
    setObjectName(QStringLiteral("WebBrowser_AD"));
}

void AdStrip::Navigate(const QUrl &url)
{
    pending_ = url;
    if (navigate_)
        navigate_(browser_, url.toEncoded().constData());
}

void AdStrip::createBrowser(const QString &appDir)
{
    if (browser_ || sandboxWouldRefuse())
        return;
    QLibrary module(QDir(appDir).filePath(QStringLiteral("tessaro_adstrip")));
    using CreateFn = QWidget *(*)(QWidget *);
    auto create = reinterpret_cast<CreateFn>(module.resolve("tessaro_ad_create"));
    auto navigate = reinterpret_cast<NavigateFn>(module.resolve("tessaro_ad_navigate"));
    if (!create || !navigate)
        return;
    browser_ = create(this);
    if (!browser_)
        return;
    navigate_ = navigate;
    browser_->setGeometry(rect());
    browser_->show();
    if (pending_.isValid())
        Navigate(pending_);
}

void AdStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), banner_);
}

namespace 自定义方法 {

void ShowAdPage(AdStrip &strip, const QUrl &adPage)
{
    strip.Navigate(adPage);
}

} // namespace 自定义方法
