// Pictures of Tessaro for people who cannot see its window:
//   tessaro_screenshot --tabs DIR     renders the real window offscreen, one PNG per tab
//                                     and one per item of a list that changes a layout
//   tessaro_screenshot --screen FILE  grabs the whole X screen (a virtual display)
#include "app/AppFolder.h"
#include "app/FormMain.h"
#include "app/Tabs.h"
#include "entry/Voice.h"
#include "forms/DropDownList.h"
#include "forms/PictureBox.h"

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

// Lists whose items change a panel's layout: one more picture per item.
const struct {
    int tab;
    const char *list;
} kLayoutLists[] = {
    {6, "Combo_Bank_存款种类"},
};

bool save(QWidget &window, const QString &file)
{
    QApplication::processEvents();
    if (!window.grab().save(file))
        return false;
    std::printf("%s\n", qPrintable(file));
    return true;
}

// tab-6-银行利息计算-1-定活两便.png and so on; the first item is chosen last.
bool renderLayouts(Form_Main &window, const QString &dir, int tab)
{
    for (const auto &row : kLayoutLists) {
        auto *list = window.panel(tab)->findChild<forms::DropDownList *>(QString::fromUtf8(row.list));
        if (row.tab != tab || !list)
            continue;
        for (int item = list->count() - 1; item >= 0; --item) {
            list->setListIndex(item);
            const QString file = QDir(dir).filePath(QStringLiteral("tab-%1-%2-%3-%4.png")
                                                        .arg(tab)
                                                        .arg(界面TAB::TabColumn::captionOf(tab))
                                                        .arg(item)
                                                        .arg(list->itemText(item)));
            if (!save(window, file))
                return false;
        }
    }
    return true;
}

int renderTabs(const QString &dir)
{
    QDir().mkpath(dir);
    SilentVoice voice;
    Form_Main window(appFolder(), Settings::shipped(), voice);
    window.Load();
    window.show();
    for (int i = 0; i < 界面TAB::kTabCount; ++i) {
        window.tabs().SwitchTab(i);
        const QString file = QDir(dir).filePath(
            QStringLiteral("tab-%1-%2.png").arg(i).arg(界面TAB::TabColumn::captionOf(i)));
        if (!save(window, file) || !renderLayouts(window, dir, i))
            return 1;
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
