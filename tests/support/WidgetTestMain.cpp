// Runs widget tests under a QApplication. A watchdog closes any modal dialog
// left open (a message box not caught by a test) and fails the test, so a
// forgotten dialog never hangs the run. What panes keep between runs goes to
// a data folder of the run's own, never the user's.
#include "support/DataFolder.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // as the program: the strip's browser wants it
    const DataFolder dataFolder;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);

    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a modal dialog was left open: " << modal->windowTitle().toStdString();
            modal->close();
        }
    });
    watchdog.start(200);
    return RUN_ALL_TESTS();
}
