#pragma once
// A FIFO named like a resource, with a writer that hands it content the moment
// a reader opens it. Code that opens the FIFO blocks until then and reads the
// content as if it were a file; code that refuses a FIFO never sees it.
#include <QByteArray>
#include <QFile>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class FifoFeeder {
public:
    FifoFeeder(const QString &path, QByteArray content)
        : path_(QFile::encodeName(path)), content_(std::move(content))
    {
        made_ = ::mkfifo(path_.constData(), 0600) == 0;
        if (made_)
            writer_ = std::thread([this] { feed(); });
    }
    ~FifoFeeder()
    {
        done_ = true;
        if (writer_.joinable())
            writer_.join();
    }
    FifoFeeder(const FifoFeeder &) = delete;
    FifoFeeder &operator=(const FifoFeeder &) = delete;

    bool made() const { return made_; }

private:
    // Opening for writing without blocking succeeds only once a reader waits.
    // A reader that closes before the write must not end the test with SIGPIPE.
    void feed()
    {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        while (!done_) {
            const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                (void)!::write(fd, content_.constData(), content_.size());
                ::close(fd);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    QByteArray path_;
    QByteArray content_;
    bool made_ = false;
    std::atomic<bool> done_{false};
    std::thread writer_;
};
