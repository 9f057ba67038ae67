// The yardstick for start-up: a bare Qt window of the program's size and
// title. With --label it also shows one Chinese caption, which is what any
// window with Chinese text pays on top: loading the fonts.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tessaro"));
    window.setFixedSize(695, 567);
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0)
        new QLabel(QStringLiteral("普通计算"), &window);
    window.show();
    return app.exec();
}
