#pragma once
// One Tessaro per user. The first instance holds a lock file and listens on a
// local datagram socket, both in a folder only its user can enter; a later start finds
// the lock taken, asks the first instance to come forward and ends. A lock
// left by a killed instance is recognised as stale and taken over. The first
// instance makes its socket again when it is removed (a cleaner of old files
// in the folder); a start that still cannot reach it goes on with a window of
// its own rather than end with nothing on screen. The socket is a plain one:
// Qt Network and the libraries it brings would cost the start more than the
// few lines here.
#include <QFileSystemWatcher>
#include <QLockFile>
#include <QSocketNotifier>
#include <functional>
#include <memory>

class SingleInstance {
public:
    // folder: where the lock and the socket live; empty means the user's
    // runtime folder.
    explicit SingleInstance(const QString &folder = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when start-up goes on: this process is the one instance, or the
    // one instance cannot be reached. False when an earlier instance was asked
    // to come forward and this one ends.
    bool EnsureSingleInstance();

    // Runs in the first instance when a later start asks for the window.
    std::function<void()> onShowRequest;

    // The user's own folder for the lock and socket (created 0700 if needed),
    // or empty when no safe folder can be had.
    static QString userRuntimeFolder();

private:
    QString socketPath() const;
    bool askFirstInstance();
    void serve();
    void listen();
    void closeSocket();
    void readRequests();

    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    int socket_ = -1;
    std::unique_ptr<QSocketNotifier> requests_;
    QFileSystemWatcher folderWatcher_;
};
