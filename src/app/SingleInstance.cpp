#include "app/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kShowRequest[] = "show\n";
constexpr int kConnectPatienceMs = 3000; // the first instance may not be listening yet

// A folder we own, that is no link, and that nobody else can enter.
bool isPrivateFolder(const QString &path)
{
    struct stat st {};
    return lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

} // namespace

SingleInstance::SingleInstance(const QString &folder) : folder_(folder.isEmpty() ? userRuntimeFolder() : folder) {}

QString SingleInstance::userRuntimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(runtime))
        return runtime;
    const QString own = QDir::tempPath() + QStringLiteral("/tessaro-%1").arg(geteuid());
    mkdir(QFile::encodeName(own).constData(), 0700);
    return isPrivateFolder(own) ? own : QString();
}

bool SingleInstance::EnsureSingleInstance()
{
    if (folder_.isEmpty())
        return true; // nowhere safe to coordinate: never refuse to start
    lock_ = std::make_unique<QLockFile>(folder_ + QStringLiteral("/tessaro.lock"));
    lock_->setStaleLockTime(0); // stale only when its process is gone, not by age
    if (lock_->tryLock(0)) {
        serve();
        return true;
    }
    if (lock_->error() != QLockFile::LockFailedError)
        return true;
    return !askFirstInstance();
}

QString SingleInstance::socketPath() const
{
    return folder_ + QStringLiteral("/tessaro.socket");
}

void SingleInstance::serve()
{
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
        while (QLocalSocket *peer = server_.nextPendingConnection()) {
            QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            QObject::connect(peer, &QLocalSocket::readyRead, peer, [this, peer] {
                if (peer->readAll().startsWith(kShowRequest) && onShowRequest)
                    onShowRequest();
            });
        }
    });
    listen();
    // Only a missing socket is made again: one that another process put
    // there stays, so two processes never take the name from each other.
    folderWatcher_.addPath(folder_);
    QObject::connect(&folderWatcher_, &QFileSystemWatcher::directoryChanged, &server_, [this] {
        if (!QFileInfo::exists(socketPath()))
            listen();
    });
}

void SingleInstance::listen()
{
    server_.close();
    QLocalServer::removeServer(socketPath()); // left behind by a killed instance
    server_.listen(socketPath());
}

bool SingleInstance::askFirstInstance()
{
    const QString name = socketPath();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kConnectPatienceMs) {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(200)) {
            socket.write(kShowRequest);
            socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}
