#include "app/StopSignals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The handler can reach only what a plain variable holds.
volatile sig_atomic_t stopWriteEnd = -1;

// Async-signal-safe: one write() on a non-blocking socket; a full socket
// means a stop is pending already.
void onStopSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(stopWriteEnd, &byte, 1);
    errno = saved;
}

void handleWith(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kStopSignals)
        sigaction(signal, &action, nullptr);
}

} // namespace

StopSignals::StopSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair_) != 0)
        return; // the signals keep their default action: the program ends at once
    stopWriteEnd = pair_[1];
    notifier_ = std::make_unique<QSocketNotifier>(pair_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { drain(); });
    handleWith(onStopSignal);
}

StopSignals::~StopSignals()
{
    if (pair_[0] < 0)
        return;
    handleWith(SIG_DFL);
    stopWriteEnd = -1;
    notifier_.reset();
    ::close(pair_[0]);
    ::close(pair_[1]);
}

void StopSignals::drain()
{
    char bytes[16];
    while (::read(pair_[0], bytes, sizeof bytes) > 0) {
    }
    if (onStop)
        onStop();
}
