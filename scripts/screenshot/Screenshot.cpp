// Pictures of Tessaro for people who cannot see its window:
//   tessaro_screenshot --tabs DIR     renders the real window offscreen, one PNG per tab
//   tessaro_screenshot --screen FILE  grabs the whole X screen (a virtual display)
#include "app/AppFolder.h"
#include "app/FormMain.h"
#include "app/Tabs.h"
#include "entry/Voice.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <cstdio>
#include <cstring>

namespace {

class SilentVoice : public Voice {
public:
    void play(const QString &) override {}
};

int renderTabs(const QString &dir)
{
    QDir().mkpath(dir);
    SilentVoice voice;
    Form_Main window(appFolder(), Settings::shipped(), voice);
    window.Load();
    window.show();
    for (int i = 0; i < 界面TAB::kTabCount; ++i) {
        window.tabs().SwitchTab(i);
        QApplication::processEvents();
        const QString file = QDir(dir).filePath(
            QStringLiteral("tab-%1-%2.png").arg(i).arg(界面TAB::TabColumn::captionOf(i)));
        if (!window.grab().save(file))
            return 1;
        std::printf("%s\n", qPrintable(file));
    }
    return 0;
}

int grabScreen(const QString &file)
{
    if (!QGuiApplication::primaryScreen()->grabWindow(0).save(file))
        return 1;
    std::printf("%s\n", qPrintable(file));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "--tabs") != 0 && std::strcmp(argv[1], "--screen") != 0)) {
        std::fprintf(stderr, "usage: %s --tabs DIR | --screen FILE\n", argv[0]);
        return 2;
    }
    const bool tabs = std::strcmp(argv[1], "--tabs") == 0;
    if (tabs)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString target = QString::fromLocal8Bit(argv[2]);
    return tabs ? renderTabs(target) : grabScreen(target);
}
