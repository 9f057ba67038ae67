#pragma once
// Runs the real program from a folder of its own and watches it from the
// outside: its windows through the X tools (the runner script provides the
// display and the window manager), its calls into the outside libraries
// through the stand-ins' record, and its web requests through a local server.
#include "support/LocalSite.h"

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

// Processes events until cond() holds or timeoutMs have passed.
bool waitUntil(const std::function<bool()> &cond, int timeoutMs);

// Runs a tool to its end and returns what it wrote to standard output.
QString runTool(const QString &program, const QStringList &args);

// One line of the stand-ins' record.
struct LibraryCall {
    QString library;
    QString entry;
    QString window; // objectName of the widget behind the handle, or "-"
    QString url;    // "-" when the entry takes none
    qint64 pid = 0;
    qint64 msSinceEpoch = 0;
};

// The program's top-level windows, seen through xdotool, xprop and wmctrl.
namespace x11 {
using WindowId = qulonglong;
std::vector<WindowId> windowsTitled(const QString &title);
qint64 pidOf(WindowId id);
QString wmState(WindowId id); // "Normal", "Iconic" or empty
bool isViewable(WindowId id);
void minimize(WindowId id);
void closeLikeUser(WindowId id); // WM_DELETE_WINDOW, sent by the window manager
void click(WindowId id, int x, int y);
// Real key presses into the window, made active first: xdotool key names.
void typeKeys(WindowId id, const QStringList &keys);
} // namespace x11

// Every window the window manager took on while it ran (_NET_CLIENT_LIST):
// a window that was mapped even for a moment shows up here.
class ClientListSpy {
public:
    ClientListSpy();
    ~ClientListSpy();
    std::vector<x11::WindowId> everListed();

private:
    QProcess xprop_;
    QByteArray seen_;
};

// A private copy of the program folder (program, strip module, Res/ and the
// chosen stand-ins), a private runtime folder and the record file.
class ProgramFolder {
public:
    explicit ProgramFolder(const QStringList &standIns);
    ~ProgramFolder();

    QString path(const QString &name) const { return dir_.filePath(name); }
    // The real outside library this build made ("Quenster"), in place of a stand-in.
    void installBuilt(const QString &library);
    std::vector<LibraryCall> calls() const;
    // The environment each start gets: nothing inherited that would change
    // where the program looks or what it reaches.
    QProcessEnvironment &environment() { return env_; }

    QProcess *start();
    // The viewable window titled "Tessaro" that belongs to program.
    x11::WindowId waitForWindow(const QProcess *program, int timeoutMs = 30000) const;
    QString logs() const;

private:
    void install(const QStringList &standIns);

    QTemporaryDir dir_;
    QProcessEnvironment env_;
    std::vector<std::unique_ptr<QProcess>> programs_;
    std::vector<qint64> pids_; // kept for the logs: a finished QProcess forgets its pid
};
