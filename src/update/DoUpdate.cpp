// The library's one entry, called by the program once, about five seconds
// after start, on its user-interface thread.
#include "update/UpdateCheck.h"

#include <QApplication>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cstdint>

namespace {

constexpr std::chrono::seconds kTimeout{10};

// The program's top-level window whose native window id, cut to 32 bits,
// is handle. Windows without a native window yet are not asked for one.
QWidget *topLevelWindow(int32_t handle)
{
    const auto hasHandle = [handle](const QWidget *w) {
        return w->internalWinId() != 0 && static_cast<int32_t>(static_cast<uint32_t>(w->internalWinId())) == handle;
    };
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::find_if(windows.cbegin(), windows.cend(), hasHandle);
    return found == windows.cend() ? nullptr : *found;
}

bool onWidgetThread()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance())
        && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

extern "C" {

// Starts the check and returns at once: 0 when it started; 1 when there is
// no such window, the address is not an http(s) address, or the caller is
// not the widget thread of a widget application.
Q_DECL_EXPORT int32_t DoUpdate(int32_t windowHandle, const char *descriptorAddress)
{
    if (!descriptorAddress || !onWidgetThread())
        return 1;
    QWidget *window = topLevelWindow(windowHandle);
    const QUrl address(QString::fromLocal8Bit(descriptorAddress), QUrl::StrictMode);
    const auto version = QVersionNumber::fromString(QStringLiteral(TESSARO_VERSION));
    return window && update::startUpdateCheck(window, address, version, kTimeout) ? 0 : 1;
}

} // extern "C"
