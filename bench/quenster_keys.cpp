// The standard calculator pane under keys: how long from a key event to the
// display showing its effect (handled, and handled and painted), and the
// memory kept over three rounds of 10,000 keys. The pane speaks through the
// program's own voice on whatever audio server the environment offers, and
// keeps its history in a data folder of the run's own.
// usage: quenster_keys [APP_DIR]
#include "app/AppFolder.h"
#include "entry/AudioVoice.h"
#include "entry/PaneVoiceBridge.h"
#include "quenster/QuensterPane.h"
#include "ResidentMemory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using Nanos = qint64;

// A day at the calculator: numbers, every operator, parentheses and powers,
// corrections, undo (z) and redo (y), results.
const char kSequence[] = "12345.67+89*3=/7=-0.5%\b2=*=+1/3=\x1b" "9999999999999999+1="
                         "(1234+5)^3*(2-0.5)=2^0.5=z=yz3^(1/3)=";

int qtKey(char c)
{
    switch (c) {
    case '(': return Qt::Key_ParenLeft;
    case ')': return Qt::Key_ParenRight;
    case '^': return Qt::Key_AsciiCircum;
    case 'z': return Qt::Key_Z;
    case 'y': return Qt::Key_Y;
    case '+': return Qt::Key_Plus;
    case '-': return Qt::Key_Minus;
    case '*': return Qt::Key_Asterisk;
    case '/': return Qt::Key_Slash;
    case '=': return Qt::Key_Return;
    case '%': return Qt::Key_Percent;
    case '.': return Qt::Key_Period;
    case '\b': return Qt::Key_Backspace;
    case '\x1b': return Qt::Key_Escape;
    default: return Qt::Key_0 + (c - '0');
    }
}

struct Timing {
    Nanos handled, painted;
};

class KeyBench {
public:
    explicit KeyBench(const QString &appDir) : voice_(appDir), bridge_(voice_, appDir, nullptr)
    {
        window_.resize(695, 567);
        panel_->setGeometry(130, 74, 553, 483);
        bridge_.hangOn(panel_);
        pane_ = new 普通计算::QuensterPane(panel_);
        pane_->setGeometry(panel_->rect());
        result_ = pane_->findChild<QLineEdit *>(QStringLiteral("Text_Normal_结果"));
        window_.show();
        QCoreApplication::processEvents();
        clock_.start();
    }

    Timing press(int i)
    {
        const char c = kSequence[size_t(i) % (sizeof kSequence - 1)];
        const bool edit = c == 'z' || c == 'y';
        QKeyEvent key(QEvent::KeyPress, qtKey(c), edit ? Qt::ControlModifier : Qt::NoModifier,
                      edit ? QString() : QString(QChar(c)));
        const Nanos sent = clock_.nsecsElapsed();
        QApplication::sendEvent(pane_, &key);
        const Nanos handled = clock_.nsecsElapsed();
        result_->repaint(); // the display line as the next frame shows it
        return {handled - sent, clock_.nsecsElapsed() - sent};
    }

    void settle() { QCoreApplication::processEvents(); }

private:
    AudioVoice voice_;
    PaneVoiceBridge bridge_;
    QWidget window_;
    QWidget *panel_ = new QWidget(&window_);
    普通计算::QuensterPane *pane_ = nullptr;
    QLineEdit *result_ = nullptr;
    QElapsedTimer clock_;
};

void report(const char *what, std::vector<Nanos> &t)
{
    std::sort(t.begin(), t.end());
    std::printf("%s: median %.1f us, 99th %.1f us, worst %.3f ms\n", what, t[t.size() / 2] / 1e3,
                t[t.size() * 99 / 100] / 1e3, t.back() / 1e6);
}

void reportLatency(KeyBench &bench)
{
    std::vector<Nanos> handled, painted;
    for (int i = 0; i < 2000; ++i) {
        const Timing t = bench.press(i);
        handled.push_back(t.handled);
        painted.push_back(t.painted);
        bench.settle();
    }
    report("2000 keys, key to display text", handled);
    report("2000 keys, key to display painted", painted);
}

// A second round tells a one-time warm-up from growth per key.
void reportMemory(KeyBench &bench)
{
    for (int round = 1; round <= 3; ++round) {
        const long before = residentKiB();
        for (int i = 0; i < 10000; ++i) {
            bench.press(i);
            bench.settle();
        }
        std::printf("10000 keys, round %d: RSS %ld KiB, %+ld KiB\n", round, residentKiB(), residentKiB() - before);
    }
}

} // namespace

int main(int argc, char **argv)
{
    const QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    const QString appDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : appFolder();
    KeyBench bench(appDir);
    reportLatency(bench);
    reportMemory(bench);
    return 0;
}
