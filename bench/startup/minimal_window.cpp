// The yardstick for start-up: a bare Qt window of the program's size and title.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tessaro"));
    window.setFixedSize(695, 567);
    window.show();
    return app.exec();
}
