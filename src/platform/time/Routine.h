#pragma once

#include <exception>
#include <utility>

#include "platform/base/Coroutine.h"
#include "platform/time/RoutineWaits.h"

namespace platform {

class Routine;
struct RoutineTask;

// The promise of every routine. Its await_transform admits only the scheduler's waits and nested
// routines, so that every suspension is one the scheduler knows how to resume.
class RoutinePromise {
public:
    Routine get_return_object() noexcept;
    co::suspend_always initial_suspend() const noexcept { return {}; }
    co::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept;

    co::suspend_always await_transform(WaitSeconds wait) noexcept;
    co::suspend_always await_transform(WaitFrames wait) noexcept;
    // Awaiting an empty routine is a misuse that asserts; without asserts it does nothing.
    struct NestedAwait {
        bool skip = false;
        bool await_ready() const noexcept { return skip; }
        void await_suspend(co::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };
    // Takes only an rvalue: `co_await std::move(routine)` makes the hand-over visible.
    NestedAwait await_transform(Routine&& nested) noexcept;

    RoutineTask* Task() const { return _task; }
    void SetTask(RoutineTask* task) { _task = task; }
    co::coroutine_handle<RoutinePromise> Caller() const { return _caller; }

private:
    RoutineTask* _task = nullptr;
    co::coroutine_handle<RoutinePromise> _caller;
};

// The return type of a routine body: `Routine Blink(Ref<Image> image) { ... co_return; }`.
// Nothing runs until the routine is given to RoutineScheduler::Start or awaited by a running
// routine (`co_await Blink(image);`, which runs it to its end before the caller goes on). It owns
// its frame until then and destroys it if it is never started. Take parameters by value: the frame
// outlives the call that made it. For the same reason a routine is a function or member function,
// never a coroutine lambda, whose captures die with the lambda object.
class [[nodiscard]] Routine {
public:
    using promise_type = RoutinePromise;
    using Handle = co::coroutine_handle<RoutinePromise>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool IsEmpty() const { return !_handle; }

    // Hands the frame over to whoever runs it; the routine is empty afterwards.
    Handle Release() { return std::exchange(_handle, {}); }

private:
    void Reset() {
        if (_handle) {
            _handle.destroy();
            _handle = {};
        }
    }

    Handle _handle;
};

}  // namespace platform
