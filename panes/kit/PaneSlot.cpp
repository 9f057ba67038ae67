#include "PaneSlot.h"

#include <QApplication>
#include <QEvent>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <functional>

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

// Calls `then` once the panel's window has first been painted: the window
// paints while it handles its first exposure, and `then` runs after that on
// the event loop. Deleting the watch (or the panel, its parent) calls it off.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget *panel, std::function<void()> then) : QObject(panel), then_(std::move(then))
    {
        window_ = panel->window()->windowHandle(); // made by the panel's window id
        window_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Expose && watched == window_ && window_->isExposed()) {
            window_->removeEventFilter(this);
            QTimer::singleShot(0, this, then_);
        }
        return false;
    }

private:
    QPointer<QWindow> window_;
    std::function<void()> then_;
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

bool isCovered(const QWidget *panel)
{
    const QObjectList &siblings = panel->parentWidget()->children(); // bottom to top
    for (qsizetype i = siblings.indexOf(panel) + 1; i < siblings.size(); ++i) {
        const auto *w = qobject_cast<const QWidget *>(siblings[i]);
        if (w && !w->isWindow() && !w->isHidden() && w->geometry().contains(panel->geometry()))
            return true;
    }
    return false;
}

int32_t PaneSlot::init(int32_t windowHandle)
{
    QWidget *panel = findPanel(windowHandle);
    if (!panel)
        return 0;
    if (pane_)
        return pane_->parentWidget() == panel ? 1 : 0;
    if (waiting_)
        return waiting_->parent() == panel ? 1 : 0;
    if (!panel->window()->isVisible() && isCovered(panel))
        waiting_ = new FirstPaintWatch(panel, [this, panel] {
            delete waiting_.data();
            build(panel);
        });
    else
        build(panel);
    return 1;
}

int32_t PaneSlot::unInit()
{
    if (!onWidgetThread())
        return 0;
    if (waiting_) {
        delete waiting_.data();
        return 1;
    }
    if (!pane_)
        return 0;
    delete pane_.data();
    return 1;
}

void PaneSlot::build(QWidget *panel)
{
    pane_ = build_(panel);
    pane_->setGeometry(panel->rect());
    new Filler(pane_);
    pane_->show();
}

} // namespace panekit
