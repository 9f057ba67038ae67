#pragma once
// The outside libraries: three pane libraries that draw into their host
// panels, and the update library. Each is loaded by name at its first call,
// from the program's folder first and then the system's search order, and
// stays loaded until the program ends. A library that is missing or lacks an
// entry is skipped silently: its panel stays empty and the program runs on.
#include <QLibrary>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <thread>

class QWidget;

class OutsideLibrary {
public:
    OutsideLibrary(const QString &appDir, const QString &name);

    // The entry's address, or nullptr when the library or entry is missing.
    QFunctionPointer entry(const char *name);

private:
    bool load();

    QString appDir_;
    QString name_;
    QLibrary library_;
    bool tried_ = false;
};

// Links the named libraries of appDir on a thread of its own while the
// window is built, so that their loading (Qt Charts and the rest) overlaps
// the window's work; their entries are still called later, in order, on the
// window's thread. A library that is not there is left to the usual search.
std::jthread preloadLibraries(const QString &appDir, const QStringList &names);

// The 32-bit handle the libraries know a window by.
int32_t windowHandle(QWidget *w);

// A pane library bound to its host panel.
class PaneLibrary {
public:
    PaneLibrary(const QString &appDir, const QString &name, QWidget *panel);

    void OpenPane();  // Init(panel's window handle)
    void ClosePane(); // UnInit()

private:
    OutsideLibrary library_;
    QWidget *panel_;
};

class UpdateLibrary {
public:
    explicit UpdateLibrary(const QString &appDir);

    // DoUpdate(window handle, descriptor address); the result is not looked at.
    void DoUpdate(QWidget *owner, const QString &descriptorUrl);

private:
    OutsideLibrary library_;
};
