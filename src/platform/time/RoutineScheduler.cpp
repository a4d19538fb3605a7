#include "platform/time/RoutineScheduler.h"

#include <algorithm>
#include <cassert>

namespace platform {

namespace {

// Frame times are sums of float steps; a deadline they reach in exact arithmetic may be missed by
// a rounding error, which would delay a 0.05 s tick at 60 frames a second by a whole frame.
constexpr double kDeadlineEpsilon = 1e-9;

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    assert(!_updating && "RoutineScheduler destroyed from inside its own Update");
    _destroying = true;
    // A frame's destructors may stop other routines; each is marked ended before its frames go.
    for (size_t i = 0; i < _tasks.size(); ++i) {
        RoutineTask& task = *_tasks[i];
        if (task.state == RoutineTask::State::Live) {
            End(task, RoutineTask::State::Stopped);
        }
    }
}

RoutineHandle RoutineScheduler::Start(Routine routine) {
    assert(!routine.IsEmpty() && "RoutineScheduler::Start with an empty (moved-from) Routine");
    if (routine.IsEmpty() || _destroying) {
        return {};
    }
    auto task = std::make_shared<RoutineTask>(this);
    task->leaf = routine.Release();
    task->leaf.promise().SetTask(task.get());
    _tasks.push_back(task);
    ++_liveCount;
    return RoutineHandle(task);
}

void RoutineScheduler::Stop(RoutineHandle& handle) {
    const std::shared_ptr<RoutineTask> task = handle._task.lock();
    handle.Reset();
    if (!task || task->state != RoutineTask::State::Live) {
        return;
    }
    assert(task->scheduler == this && "RoutineScheduler::Stop with another scheduler's handle");
    if (task->scheduler != this) {
        return;
    }
    if (task.get() == _running) {
        // Its frame is on the stack right now; Run destroys the chain once it suspends.
        task->stopRequested = true;
        task->state = RoutineTask::State::Stopped;
        --_liveCount;
        _hasEnded = true;
        return;
    }
    End(*task, RoutineTask::State::Stopped);
}

void RoutineScheduler::Update(double now, uint64_t frame) {
    assert(!_updating && "RoutineScheduler::Update called from inside a routine");
    _now = now;
    _frame = frame;
    _updating = true;
    // Routines started during this update are appended past `count` and wait for the next one.
    // Indexing (not iterators) stays correct while Start appends; tasks are only removed below.
    const size_t count = _tasks.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& task = *_tasks[i];
        if (task.state == RoutineTask::State::Live && TakeWake(task, now)) {
            Run(task);
        }
    }
    _updating = false;
    if (_hasEnded) {
        _hasEnded = false;
        std::erase_if(_tasks, [](const std::shared_ptr<RoutineTask>& task) {
            return task->state != RoutineTask::State::Live;
        });
    }
}

FrameDue RoutineScheduler::NextWake() const {
    FrameDue due = FrameDue::WhenWoken();
    for (const std::shared_ptr<RoutineTask>& task : _tasks) {
        if (task->state != RoutineTask::State::Live)
            continue;
        if (task->wake != RoutineTask::Wake::Seconds)
            return FrameDue::AtOnce();
        due = due.Or(FrameDue::At(task->deadline));
    }
    return due;
}

bool RoutineScheduler::TakeWake(RoutineTask& task, double now) {
    switch (task.wake) {
        case RoutineTask::Wake::FirstStep:
            task.logicalTime = now;
            return true;
        case RoutineTask::Wake::Seconds:
            if (now + kDeadlineEpsilon < task.deadline) {
                return false;
            }
            task.logicalTime = task.deadline;
            return true;
        case RoutineTask::Wake::Frames:
            if (--task.framesLeft > 0) {
                return false;
            }
            task.logicalTime = now;
            return true;
        case RoutineTask::Wake::Nested:
        case RoutineTask::Wake::None:
            break;
    }
    assert(false && "RoutineScheduler found a routine suspended outside its waits");
    return false;
}

void RoutineScheduler::Run(RoutineTask& task) {
    _running = &task;
    // A destructor run by a finished nested frame may stop this routine, hence the check on entry.
    while (!task.stopRequested) {
        // Not const: the web build's experimental coroutine_handle resumes only from a mutable one.
        Routine::Handle frame = task.leaf;
        task.wake = RoutineTask::Wake::None;
        frame.resume();
        if (task.stopRequested || task.failed) {
            break;
        }
        if (frame.done()) {
            const Routine::Handle caller = frame.promise().Caller();
            if (!caller) {
                break;
            }
            task.leaf = caller;
            frame.destroy();
            continue;
        }
        if (task.wake != RoutineTask::Wake::Nested) {
            assert(task.wake != RoutineTask::Wake::None &&
                   "a routine suspended on an awaiter the scheduler does not know");
            _running = nullptr;
            return;
        }
    }
    _running = nullptr;
    if (task.stopRequested) {
        DestroyChain(task);
    } else {
        End(task, task.failed ? RoutineTask::State::Stopped : RoutineTask::State::Finished);
    }
}

void RoutineScheduler::End(RoutineTask& task, RoutineTask::State state) {
    task.state = state;
    --_liveCount;
    _hasEnded = true;
    DestroyChain(task);
}

void RoutineScheduler::DestroyChain(RoutineTask& task) {
    Routine::Handle frame = std::exchange(task.leaf, {});
    while (frame) {
        const Routine::Handle caller = frame.promise().Caller();
        frame.destroy();
        frame = caller;
    }
}

}  // namespace platform
