#include "StopSignals.h"

#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/base/Log.h"

namespace {

// Sent by the program to its own watcher when the run ends, so that the process does not wait
// for the watcher's next look (up to its poll) before it can exit.
int WakeSignal() {
    return SIGRTMIN + 2;
}

// The signals the watcher takes: the two that stop the run and its own wake-up.
sigset_t WatchedSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, WakeSignal());
    return set;
}

// Frames are short, so a main loop that has not looked within this is not looking.
constexpr auto GRACE = std::chrono::milliseconds(300);

}  // namespace

void StopSignals::BlockInEveryThread() {
    const sigset_t set = WatchedSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

StopSignals::StopSignals(std::function<void()> lastWords, std::function<void()> wake)
    : _lastWords(std::move(lastWords)), _wake(std::move(wake)) {
#ifndef GUNSIM_SINGLE_THREAD
    // A build without threads is the browser's, which sends no signals.
    _watcher = std::thread([this] { Watch(); });
#endif
}

StopSignals::~StopSignals() {
    _done = true;
#ifndef GUNSIM_SINGLE_THREAD
    if (_watcher.joinable()) {
        pthread_kill(_watcher.native_handle(), WakeSignal());
        _watcher.join();
    }
#endif
}

void StopSignals::Acknowledge() {
    {
        const std::lock_guard lock(_mutex);
        _seen = true;
    }
    _acknowledged.notify_all();
}

void StopSignals::Watch() {
    const sigset_t set = WatchedSet();
    const timespec poll{0, 100'000'000};
    int signal = -1;
    while (!_done && (signal < 0 || signal == WakeSignal()))
        signal = sigtimedwait(&set, nullptr, &poll);
    if (signal < 0 || signal == WakeSignal())
        return;
    platform::EngineLog::Write(std::string("gunsim: ") +
                               (signal == SIGTERM ? "SIGTERM" : "SIGINT") +
                               " received; stopping after the pending saves");
    _signal = signal;
    if (_wake)
        _wake();
    std::unique_lock lock(_mutex);
    if (_acknowledged.wait_for(lock, GRACE, [this] { return _seen; }))
        return;
    lock.unlock();
    _lastWords();
    std::_Exit(128 + signal);
}
