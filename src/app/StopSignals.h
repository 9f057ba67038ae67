#pragma once
// SIGTERM, SIGINT and SIGHUP (a desktop logout sends them) end the program
// the way closing its window does. The handler only writes a byte to a
// socket pair; the event loop reads it and runs onStop, where anything may
// be done.
#include <QSocketNotifier>
#include <functional>
#include <memory>

class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals &) = delete;
    StopSignals &operator=(const StopSignals &) = delete;

    // Runs on the user-interface thread once per arrival of a signal.
    std::function<void()> onStop;

private:
    void drain();

    int pair_[2] = {-1, -1}; // [0] read by the event loop, [1] written by the handler
    std::unique_ptr<QSocketNotifier> notifier_;
};
