#include "StopSignals.h"

#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/base/Log.h"

namespace {

sigset_t StopSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}

// Frames are short, so a main loop that has not looked within this is not looking.
constexpr auto GRACE = std::chrono::milliseconds(300);

}  // namespace

void StopSignals::BlockInEveryThread() {
    const sigset_t set = StopSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

StopSignals::StopSignals(std::function<void()> lastWords) : _lastWords(std::move(lastWords)) {
#ifndef GUNSIM_SINGLE_THREAD
    // A build without threads is the browser's, which sends no signals.
    _watcher = std::thread([this] { Watch(); });
#endif
}

StopSignals::~StopSignals() {
    _done = true;
    if (_watcher.joinable())
        _watcher.join();
}

void StopSignals::Acknowledge() {
    {
        const std::lock_guard lock(_mutex);
        _seen = true;
    }
    _acknowledged.notify_all();
}

void StopSignals::Watch() {
    const sigset_t set = StopSet();
    const timespec poll{0, 100'000'000};
    int signal = -1;
    while (!_done && signal < 0)
        signal = sigtimedwait(&set, nullptr, &poll);
    if (signal < 0)
        return;
    platform::EngineLog::Write(std::string("gunsim: ") +
                               (signal == SIGTERM ? "SIGTERM" : "SIGINT") +
                               " received; stopping after the pending saves");
    _signal = signal;
    std::unique_lock lock(_mutex);
    if (_acknowledged.wait_for(lock, GRACE, [this] { return _seen; }))
        return;
    lock.unlock();
    _lastWords();
    std::_Exit(128 + signal);
}
