#include "platform/time/Routine.h"

#include <cassert>
#include <cmath>
#include <string>

#include "platform/base/Log.h"
#include "platform/time/RoutineTask.h"

namespace platform {

Routine RoutinePromise::get_return_object() noexcept {
    return Routine(co::coroutine_handle<RoutinePromise>::from_promise(*this));
}

void RoutinePromise::unhandled_exception() noexcept {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    EngineLog::Error("Routine stopped: it threw " + what);
    if (_task != nullptr) {
        _task->failed = true;
    }
}

co::suspend_always RoutinePromise::await_transform(WaitSeconds wait) noexcept {
    double seconds = wait.seconds;
    if (std::isnan(seconds) || seconds < 0) {
        EngineLog::Error("WaitSeconds of " + std::to_string(seconds) +
                         " s is no duration; waiting until the next update");
        seconds = 0;
    }
    _task->wake = RoutineTask::Wake::Seconds;
    _task->deadline = _task->logicalTime + seconds;
    return {};
}

co::suspend_always RoutinePromise::await_transform(WaitFrames wait) noexcept {
    _task->wake = RoutineTask::Wake::Frames;
    _task->framesLeft = wait.frames == 0 ? 1 : wait.frames;
    return {};
}

RoutinePromise::NestedAwait RoutinePromise::await_transform(Routine&& nested) noexcept {
    assert(!nested.IsEmpty() && "co_await on an empty (moved-from) Routine");
    if (nested.IsEmpty()) {
        return {.skip = true};
    }
    const Routine::Handle child = nested.Release();
    RoutinePromise& promise = child.promise();
    promise._task = _task;
    promise._caller = co::coroutine_handle<RoutinePromise>::from_promise(*this);
    // The scheduler's loop resumes the child right after this frame suspends, and this frame again
    // once the child has ended, so a chain of any depth never grows the machine stack.
    _task->leaf = child;
    _task->wake = RoutineTask::Wake::Nested;
    return {.skip = false};
}

}  // namespace platform
