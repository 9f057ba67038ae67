// The accounting pane with a full tape (5,000 lines kept from an earlier
// run): how long building the pane takes with it, how long from a key that
// writes a tape line to the list showing it, and how long writing the kept
// tape takes. The tape is kept in a data folder of the bench's own.
// usage: tillobar_tape [APP_DIR]
#include "app/AppFolder.h"
#include "entry/AudioVoice.h"
#include "entry/PaneVoiceBridge.h"
#include "kit/KeptLines.h"
#include "tillobar/DeskCalculator.h"
#include "tillobar/TillobarPane.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using Nanos = qint64;

// "1+1=" over and over: each "+" and "=" writes a line (the "=" two).
const int kKeys[] = {Qt::Key_1, Qt::Key_Plus, Qt::Key_1, Qt::Key_Return};

void report(const char *what, std::vector<Nanos> &t)
{
    std::sort(t.begin(), t.end());
    std::printf("%s: median %.2f ms, 99th %.2f ms, worst %.2f ms\n", what, t[t.size() / 2] / 1e6,
                t[t.size() * 99 / 100] / 1e6, t.back() / 1e6);
}

void keepFullTape()
{
    QStringList lines;
    for (int i = 0; lines.size() < 财会计算::DeskCalculator::kTapeLines; ++i)
        lines << QStringLiteral("1,234,567.89 +") << QStringLiteral("%1.00").arg(i)
              << QStringLiteral("= 1,234,623.89");
    panekit::KeptLines(QStringLiteral("accounting-tape.txt"), 财会计算::DeskCalculator::kTapeLines).save(lines);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    QApplication app(argc, argv);
    const QString appDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : appFolder();
    AudioVoice voice(appDir);
    PaneVoiceBridge bridge(voice, appDir, nullptr);
    QWidget window;
    window.resize(695, 567);
    auto *panel = new QWidget(&window);
    panel->setGeometry(130, 74, 553, 483);
    bridge.hangOn(panel);
    window.show();
    QCoreApplication::processEvents();
    keepFullTape();

    QElapsedTimer clock;
    std::vector<Nanos> built;
    for (int i = 0; i < 5; ++i) {
        clock.start();
        auto *pane = new 财会计算::TillobarPane(panel);
        pane->setGeometry(panel->rect());
        pane->show();
        pane->repaint();
        built.push_back(clock.nsecsElapsed());
        delete pane;
    }
    report("5 panes built with 5000 lines kept", built);

    auto *pane = new 财会计算::TillobarPane(panel);
    pane->setGeometry(panel->rect());
    pane->show();
    auto *tape = pane->findChild<QListWidget *>();
    QCoreApplication::processEvents();
    std::vector<Nanos> shown;
    for (int i = 0; i < 400; ++i) {
        const int key = kKeys[i % std::size(kKeys)];
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        clock.start();
        QApplication::sendEvent(pane, &event);
        tape->repaint();
        shown.push_back(clock.nsecsElapsed());
        QCoreApplication::processEvents();
    }
    report("400 keys on a full tape, key to tape painted", shown);

    std::vector<Nanos> kept;
    const QStringList lines(pane->calculator().tape().begin(), pane->calculator().tape().end());
    const panekit::KeptLines file(QStringLiteral("accounting-tape.txt"), 财会计算::DeskCalculator::kTapeLines);
    for (int i = 0; i < 20; ++i) {
        clock.start();
        file.save(lines);
        kept.push_back(clock.nsecsElapsed());
    }
    report("20 writes of the kept tape (5000 lines)", kept);
    return 0;
}
