// How long a key waits for its sound: the time from a key event delivered to
// a voiced digit field until the sound call has returned, also when the key
// opens or wakes the audio stream, and the memory kept after many keys; and
// the loading of the audio module, which the program does after its first
// paint (a key before that waits for it too).
// Plays on whatever audio server the environment offers.
// usage: voice_key_latency [APP_DIR]
#include "app/AppFolder.h"
#include "entry/AudioVoice.h"
#include "forms/TextField.h"
#include "ResidentMemory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using Nanos = qint64;

// A key every 2 ms: far faster than anyone types, so hundreds of sounds overlap.
constexpr Nanos kKeyPeriod = 2'000'000;

void runEventsFor(Nanos nanos)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.nsecsElapsed() < nanos)
        QCoreApplication::processEvents();
}

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class KeyBench {
public:
    explicit KeyBench(const QString &appDir) : voice_(appDir)
    {
        QElapsedTimer loading;
        loading.start();
        voice_.prepare();
        std::printf("audio module loaded (after the first paint in the program): %.3f ms\n",
                    loading.nsecsElapsed() / 1e6);
        field_.onKeyPress = [this](int &code) {
            PlayKeySound(voice_, code);
            returned_ = clock_.nsecsElapsed();
            code = 0; // the field's undo history would grow with every key
        };
        field_.show();
        clock_.start();
    }

    // Alternates digits and backspace.
    Nanos press(int i)
    {
        const int digit = '0' + (i / 2) % 10;
        QKeyEvent key(QEvent::KeyPress, i % 2 ? Qt::Key_Backspace : digit, Qt::NoModifier,
                      i % 2 ? QStringLiteral("\b") : QString(QChar(digit)));
        const Nanos sent = clock_.nsecsElapsed();
        QApplication::sendEvent(&field_, &key);
        const Nanos latency = returned_ - sent;
        runEventsFor(kKeyPeriod);
        return latency;
    }

private:
    AudioVoice voice_;
    forms::TextField field_;
    QElapsedTimer clock_;
    Nanos returned_ = 0;
};

void reportLatency(KeyBench &bench)
{
    std::vector<Nanos> latencies;
    for (int i = 0; i < 1000; ++i)
        latencies.push_back(bench.press(i));
    const Nanos first = latencies.front();
    const Nanos worstAfterFirst = *std::max_element(latencies.begin() + 1, latencies.end());
    std::sort(latencies.begin(), latencies.end());
    std::printf("first key (opens the audio stream): %.3f ms\n", first / 1e6);
    std::printf("1000 keys: median %.1f us, worst %.3f ms, worst after the first %.3f ms\n",
                latencies[latencies.size() / 2] / 1e3, latencies.back() / 1e6,
                worstAfterFirst / 1e6);
}

// A second round tells a one-time warm-up from growth per key.
void reportMemory(KeyBench &bench)
{
    const long start = residentKiB();
    for (int round = 1; round <= 2; ++round) {
        const long before = residentKiB();
        for (int i = 0; i < 10000; ++i)
            bench.press(i);
        std::printf("10000 keys, round %d: RSS +%ld KiB\n", round, residentKiB() - before);
    }
    waitMs(2000); // let the last sounds play out
    std::printf("RSS %ld KiB before the rounds, +%ld KiB once their sounds ended\n", start,
                residentKiB() - start);
}

void reportWake(KeyBench &bench)
{
    waitMs(6000); // long enough for the stream to rest
    std::printf("first key after a rest (wakes the stream): %.3f ms\n", bench.press(0) / 1e6);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString appDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : appFolder();
    KeyBench bench(appDir);
    reportLatency(bench);
    reportMemory(bench);
    reportWake(bench);
    return 0;
}
