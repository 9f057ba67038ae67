#include "app/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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

// False when the path is too long for a socket's address.
bool toAddress(const QString &path, sockaddr_un &address)
{
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), name.size());
    return true;
}

} // namespace

SingleInstance::SingleInstance(const QString &folder) : folder_(folder.isEmpty() ? userRuntimeFolder() : folder) {}

SingleInstance::~SingleInstance()
{
    if (socket_ >= 0)
        QFile::remove(socketPath());
    closeSocket();
}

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
    listen();
    // Only a missing socket is made again: one that another process put
    // there stays, so two processes never take the name from each other.
    folderWatcher_.addPath(folder_);
    QObject::connect(&folderWatcher_, &QFileSystemWatcher::directoryChanged, &folderWatcher_, [this] {
        if (!QFileInfo::exists(socketPath()))
            listen();
    });
}

void SingleInstance::listen()
{
    closeSocket();
    sockaddr_un address;
    if (!toAddress(socketPath(), address))
        return;
    unlink(address.sun_path); // left behind by a killed instance
    socket_ = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket_ < 0)
        return;
    if (bind(socket_, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        closeSocket();
        return;
    }
    chmod(address.sun_path, 0600);
    requests_ = std::make_unique<QSocketNotifier>(socket_, QSocketNotifier::Read);
    QObject::connect(requests_.get(), &QSocketNotifier::activated, requests_.get(), [this] { readRequests(); });
}

void SingleInstance::closeSocket()
{
    requests_.reset();
    if (socket_ >= 0)
        close(socket_);
    socket_ = -1;
}

// Each datagram is one request from a later start.
void SingleInstance::readRequests()
{
    char request[64];
    ssize_t got = 0;
    while ((got = recv(socket_, request, sizeof request, 0)) >= 0) {
        if (QByteArrayView(request, got).startsWith(kShowRequest) && onShowRequest)
            onShowRequest();
    }
}

bool SingleInstance::askFirstInstance()
{
    sockaddr_un address;
    if (!toAddress(socketPath(), address))
        return false;
    const int sender = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (sender < 0)
        return false;
    QElapsedTimer waited;
    waited.start();
    bool sent = false;
    while (!sent && waited.elapsed() < kConnectPatienceMs) {
        // Refused or full until the first instance listens and reads.
        sent = sendto(sender, kShowRequest, sizeof kShowRequest - 1, MSG_DONTWAIT,
                      reinterpret_cast<const sockaddr *>(&address), sizeof address) >= 0;
        if (!sent)
            QThread::msleep(50);
    }
    close(sender);
    return sent;
}
