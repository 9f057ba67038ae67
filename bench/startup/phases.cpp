// Where the program's start-up time goes: it starts the window as main.cpp
// does, step by step, and prints how long each step took, one line each
// ("<ms>\t<step>"). Under callgrind each step is a dump of its own, so the
// instruction counts split the same way.
// Usage: startup_phases <program folder>   (the folder with the pane libraries and Res/)
//
// Where it departs from main.cpp, to split what the program does in one call:
// the window's font is measured first, so that what fonts cost at all is a
// step of its own; the pane libraries are loaded and their Init called here,
// in the program's order, before Form_Main::Load (whose own Init calls then
// build nothing more), so the calculators' load steps come after the panes'
// Init; and the update check, five seconds after start, is stopped, as under
// callgrind those five seconds pass before the first paint.
#include "app/FormMain.h"
#include "app/OutsideLibraries.h"
#include "app/QtChinese.h"
#include "app/QtStart.h"
#include "app/Settings.h"
#include "app/SingleInstance.h"
#include "entry/AudioVoice.h"
#include "forms/PictureBox.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFontMetrics>
#include <QLibrary>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(name)
#define RUNNING_ON_VALGRIND 0
#endif

namespace {

constexpr const char *kExecClock = "STARTUP_PHASES_EXEC_NS";

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Prints the time since the last step and starts the next one.
class Steps {
public:
    explicit Steps(qint64 startNs) : lastNs_(startNs) {}

    void done(const char *step)
    {
        const qint64 now = monotonicNs();
        CALLGRIND_DUMP_STATS_AT(step);
        std::printf("%.2f\t%s\n", double(now - lastNs_) / 1e6, step);
        lastNs_ = monotonicNs();
    }

private:
    qint64 lastNs_;
};

// The time one pane's widgets take to build: from the pane's widget joining
// its panel to its being shown, which is how the pane kit builds a pane.
class PaneBuildWatch : public QObject {
public:
    PaneBuildWatch(QWidget *panel, const char *step, std::function<void()> onBuilt)
        : step_(step), onBuilt_(std::move(onBuilt))
    {
        panel->installEventFilter(this);
    }

    bool built() const { return built_; }
    double ms() const { return ms_; }
    const char *step() const { return step_; }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::ChildAdded && !pane_) {
            QObject *child = static_cast<QChildEvent *>(e)->child();
            if (child->isWidgetType()) {
                pane_ = child;
                pane_->installEventFilter(this);
                started_ = monotonicNs();
            }
        } else if (e->type() == QEvent::Show && watched == pane_ && !built_) {
            built_ = true;
            ms_ = double(monotonicNs() - started_) / 1e6;
            QTimer::singleShot(0, this, onBuilt_);
        }
        return false;
    }

private:
    const char *step_;
    std::function<void()> onBuilt_;
    QObject *pane_ = nullptr;
    qint64 started_ = 0;
    bool built_ = false;
    double ms_ = 0;
};

// The program's panes in the order it loads them, by tab.
struct Pane {
    const char *library;
    int tabIndex;
    const char *loadStep;
    const char *initStep;
    const char *buildStep; // a covered pane's, built after the first paint
};
const Pane kPanes[] = {
    {"Morvane", 3, "dlopen libMorvane.so (Qt Charts, GMP, MPFR)", "Init Morvane (covered: waits; native windows)",
     "Morvane pane's widgets (after first paint)"},
    {"Tillobar", 1, "dlopen libTillobar.so", "Init Tillobar (covered: waits)",
     "Tillobar pane's widgets (after first paint)"},
    {"Quenster", 0, "dlopen libQuenster.so", "Init Quenster (front: builds its pane)", nullptr},
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
        return 2;
    }
    // Exec to main: the clock is read, then this program is started again and
    // reads it back. Not under valgrind, which would run the new program
    // natively; there the first dump holds the loading.
    const char *execNs = std::getenv(kExecClock);
    if (!execNs && !RUNNING_ON_VALGRIND) {
        setenv(kExecClock, std::to_string(monotonicNs()).c_str(), 1);
        execv("/proc/self/exe", argv);
        std::perror("execv");
        return 2;
    }
    Steps steps(execNs ? std::atoll(execNs) : monotonicNs());
    unsetenv(kExecClock);
    steps.done("exec to main (loading and relocating libraries)");

    setQtStartOptions();
    QApplication app(argc, argv);
    steps.done("QApplication (display, platform plugin)");

    SingleInstance instance;
    if (!instance.EnsureSingleInstance())
        return 1;
    steps.done("single instance (lock file, local socket)");
    loadQtChinese(app);
    steps.done("Qt's Chinese translation");

    // The window's font, as Form_Main sets it, with a caption measured: what
    // the first text costs (fontconfig, the Chinese font file).
    QFont font(QStringLiteral("宋体"));
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setPixelSize(12);
    QFontMetrics(font).horizontalAdvance(QStringLiteral("普通计算"));
    steps.done("fonts (fontconfig, the window's Chinese font)");

    const QString appDir = QDir(argv[1]).absolutePath();
    AudioVoice voice(appDir);
    Form_Main window(appDir, Settings::fromEnvironment(), voice);
    window.timerUpdate().stop();
    steps.done("Form_Main (window, tabs, seven calculators)");

    std::vector<std::unique_ptr<PaneBuildWatch>> builds;
    const auto quitWhenAllBuilt = [&builds] {
        if (std::all_of(builds.begin(), builds.end(), [](const auto &build) { return build->built(); }))
            QCoreApplication::quit();
    };
    for (const Pane &pane : kPanes) {
        QLibrary library(QDir(appDir).filePath(QString::fromLatin1(pane.library)));
        library.load(); // stays loaded: the window's own load finds it
        steps.done(pane.loadStep);
    }
    for (const Pane &pane : kPanes) {
        QWidget *panel = window.panel(pane.tabIndex);
        if (pane.buildStep)
            builds.push_back(std::make_unique<PaneBuildWatch>(panel, pane.buildStep, quitWhenAllBuilt));
        PaneLibrary(appDir, QString::fromLatin1(pane.library), panel).OpenPane();
        steps.done(pane.initStep);
    }
    window.Load();
    steps.done("Form_Main::Load (banner, calculators' load)");

    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.center() - window.rect().center());
    window.show();
    steps.done("show (the map request)");

    // The first paint, the voice's audio module that follows it, then the
    // panes built after it; a pane library that is missing builds nothing,
    // so the wait ends after a while all the same.
    QObject::connect(&window, &Form_Main::firstPainted, &app, [&steps, &voice] {
        steps.done("first paint");
        voice.prepare();
        steps.done("the voice's audio module");
    });
    QTimer::singleShot(RUNNING_ON_VALGRIND ? 120000 : 5000, &app, &QCoreApplication::quit);
    app.exec();
    steps.done("first paint to the covered panes built");
    for (const auto &build : builds)
        std::printf("%.2f\t%s\n", build->ms(), build->step());
    return 0;
}
