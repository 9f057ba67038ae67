#include "PaneSlot.h"

#include <QApplication>
#include <QEvent>
#include <QThread>

namespace panekit {

namespace {

// Keeps a pane the size of its panel.
class Filler : public QObject {
public:
    explicit Filler(QWidget *pane) : QObject(pane), pane_(pane) { pane->parentWidget()->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Resize && watched == pane_->parentWidget())
            pane_->setGeometry(pane_->parentWidget()->rect());
        return false;
    }

private:
    QWidget *pane_;
};

// Widgets live on the application's thread only.
bool onWidgetThread()
{
    const auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    return app && QThread::currentThread() == app->thread();
}

} // namespace

QWidget *findPanel(int32_t windowHandle)
{
    if (!onWidgetThread() || windowHandle == 0)
        return nullptr;
    QWidget *w = QWidget::find(WId(uint32_t(windowHandle)));
    return w && !w->isWindow() ? w : nullptr;
}

int32_t PaneSlot::init(int32_t windowHandle)
{
    QWidget *panel = findPanel(windowHandle);
    if (!panel)
        return 0;
    if (pane_)
        return pane_->parentWidget() == panel ? 1 : 0;
    pane_ = build_(panel);
    pane_->setGeometry(panel->rect());
    new Filler(pane_);
    pane_->show();
    return 1;
}

int32_t PaneSlot::unInit()
{
    if (!pane_ || !onWidgetThread())
        return 0;
    delete pane_.data();
    return 1;
}

} // namespace panekit
