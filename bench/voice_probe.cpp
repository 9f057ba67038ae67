// One digit field that speaks its keys, for sound-check.sh. Escape prints the
// number of keys accepted and quits.
// usage: voice_probe [APP_DIR]
#include "app/AppFolder.h"
#include "entry/AudioVoice.h"
#include "forms/TextField.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    AudioVoice voice(argc > 1 ? QString::fromLocal8Bit(argv[1]) : appFolder());
    forms::TextField field;
    field.setWindowTitle(QStringLiteral("voice probe"));
    int accepted = 0;
    field.onKeyPress = [&](int &code) {
        if (code == 27) {
            std::printf("%d\n", accepted);
            app.quit();
        }
        if (code < '0' || code > '9') {
            code = 0;
            return;
        }
        ++accepted;
        PlayKeySound(voice, code);
    };
    field.show();
    field.activateWindow();
    return app.exec();
}
