// Start-up: one instance per user, then the window, then the voice's audio
// module and the advertising strip's browser once the window is on screen.
// A stop signal ends the program as closing the window does.
#include "app/AdStrip.h"
#include "app/AppFolder.h"
#include "app/FormMain.h"
#include "app/OutsideLibraries.h"
#include "app/QtChinese.h"
#include "app/QtStart.h"
#include "app/Settings.h"
#include "app/SingleInstance.h"
#include "app/StopSignals.h"
#include "entry/AudioVoice.h"

#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <cstring>

namespace {

void centre(QWidget &window)
{
    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.center() - window.rect().center());
}

// Qt aborts with a core dump when it finds no display; a platform chosen in
// the environment or with -platform (offscreen, xcb on a given display) is
// left to Qt.
bool displayNamed(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char **argv)
{
    if (!displayNamed(argc, argv)) {
        std::fprintf(stderr, "%s：没有图形显示（DISPLAY 和 WAYLAND_DISPLAY 都未设置），可用 xvfb-run -a %s 在虚拟显示上启动\n",
                     argv[0], argv[0]);
        return 1;
    }
    setQtStartOptions();
    QApplication app(argc, argv);
    StopSignals stopSignals;

    SingleInstance instance;
    if (!instance.EnsureSingleInstance())
        return 0;

    const QString appDir = appFolder();
    const std::jthread panesLoading = preloadLibraries(appDir, Form_Main::paneLibraries());
    loadQtChinese(app);

    AudioVoice voice(appDir);
    Form_Main window(appDir, Settings::fromEnvironment(), voice);
    instance.onShowRequest = [&window] { window.bringForward(); };
    // As closing the window: the panes let go; a message box left open must
    // not keep the program running, so every event loop ends.
    stopSignals.onStop = [&window] {
        window.close();
        QCoreApplication::quit();
    };
    // What the first screen does not show waits for it: the voice's audio
    // module (before the first key wants it), then the strip's browser.
    QObject::connect(&window, &Form_Main::firstPainted, &window, [&window, &voice, appDir] {
        voice.prepare();
        window.adStrip().createBrowser(appDir);
    });

    window.Load();
    centre(window);
    window.show();
    return app.exec();
}
