// What one tick of Timer_Life costs while a result is live: the tick itself
// (one clock reading, the date of death, the time left, two label texts) and
// then the repaint of the two labels it changed, with the life panel in front
// and with another panel covering it. The clock advances a second a tick.
// usage: life_tick [TICKS]
#include "calc/health/LifePanel.h"
#include "entry/Voice.h"
#include "forms/Clock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QTimerEvent>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

class SilentVoice : public Voice {
public:
    void play(const QString &) override {}
};

struct Costs {
    std::vector<qint64> tick, repaint; // nanoseconds
};

void report(const char *what, std::vector<qint64> nanos)
{
    std::sort(nanos.begin(), nanos.end());
    qint64 sum = 0;
    for (qint64 n : nanos)
        sum += n;
    const auto at = [&nanos](double share) { return nanos[static_cast<size_t>(share * (nanos.size() - 1))] / 1000.0; };
    std::printf("%-34s mean %7.1f us  median %7.1f us  p99 %7.1f us  max %7.1f us\n", what,
                sum / 1000.0 / nanos.size(), at(0.5), at(0.99), at(1.0));
}

Costs run(QTimer &timer, QDateTime &reading, int ticks)
{
    Costs costs;
    QElapsedTimer clock;
    for (int i = 0; i < ticks; ++i) {
        reading = reading.addSecs(1);
        QTimerEvent event(timer.timerId());
        clock.start();
        QCoreApplication::sendEvent(&timer, &event);
        costs.tick.push_back(clock.nsecsElapsed());
        clock.start();
        QCoreApplication::processEvents();
        costs.repaint.push_back(clock.nsecsElapsed());
    }
    return costs;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int ticks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;

    // Just before midnight, so the run crosses dates and months.
    QDateTime reading(QDate(2024, 1, 31), QTime(23, 0, 0));
    forms::setClock([&reading] { return reading; });

    SilentVoice voice;
    QWidget window;
    window.resize(553, 483);
    auto *picture = new QWidget(&window);
    picture->resize(window.size());
    寿命计算::LifePanel panel({picture, voice});
    panel.bind();
    window.show();
    panel.load();
    for (int page = 0; page < 寿命计算::kPageCount; ++page)
        panel.nextPage->click();
    QCoreApplication::processEvents();

    std::printf("%d ticks each\n", ticks);
    const Costs front = run(panel.timerLife, reading, ticks);
    report("tick, panel in front", front.tick);
    report("repaint, panel in front", front.repaint);

    auto *cover = new QWidget(&window);
    cover->setAutoFillBackground(true);
    cover->resize(window.size());
    cover->show();
    QCoreApplication::processEvents();
    const Costs behind = run(panel.timerLife, reading, ticks);
    report("tick, behind another panel", behind.tick);
    report("repaint, behind another panel", behind.repaint);
    return 0;
}
