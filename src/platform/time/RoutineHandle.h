#pragma once

#include <memory>
#include <utility>

namespace platform {

struct RoutineTask;

// Names a started routine so that it can be stopped. It never keeps the routine or its scheduler
// alive and may outlive both: it is valid only while the routine runs.
class RoutineHandle {
public:
    RoutineHandle() = default;

    // False once the routine ended or was stopped, and once its scheduler was destroyed.
    bool IsValid() const;

    void Reset() { _task.reset(); }

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : _task(std::move(task)) {}

    std::weak_ptr<RoutineTask> _task;
};

}  // namespace platform
