#include "forms/Stacking.h"

#include <algorithm>

namespace forms {

namespace {

// The parent's child controls that overlap w, bottom to top, w left out.
QWidgetList overlapping(const QWidget *w)
{
    QWidgetList found;
    for (QObject *child : w->parentWidget()->children()) {
        auto *sibling = qobject_cast<QWidget *>(child);
        if (sibling && sibling != w && !sibling->isWindow() && sibling->geometry().intersects(w->geometry()))
            found << sibling;
    }
    return found;
}

} // namespace

// A new native window goes on top of its siblings': w's first, then those
// above it, bottom to top.
WId nativeWindow(QWidget *w)
{
    const WId id = w->winId();
    if (w->isWindow())
        return id;
    const QObjectList &order = w->parentWidget()->children();
    const qsizetype at = order.indexOf(w);
    for (QWidget *sibling : overlapping(w))
        if (order.indexOf(sibling) > at)
            sibling->setAttribute(Qt::WA_NativeWindow);
    return id;
}

void bringToFront(QWidget *w)
{
    const QWidgetList siblings = overlapping(w);
    if (std::any_of(siblings.cbegin(), siblings.cend(), [](const QWidget *s) { return s->internalWinId() != 0; }))
        w->setAttribute(Qt::WA_NativeWindow);
    w->raise();
}

} // namespace forms
