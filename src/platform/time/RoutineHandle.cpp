#include "platform/time/RoutineHandle.h"

#include "platform/time/RoutineTask.h"

namespace platform {

bool RoutineHandle::IsValid() const {
    const std::shared_ptr<RoutineTask> task = _task.lock();
    return task && task->state == RoutineTask::State::Live;
}

}  // namespace platform
