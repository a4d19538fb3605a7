/*
 * Reports completion from a coroutine that first waits out the delay; its parameters are taken by
 * value, so they live as long as it does.
 */
#include "platform/AdsSdkDesktop.h"

#include "platform/Routine.h"
#include "platform/RoutineScheduler.h"

namespace platform {

namespace {

Routine CompleteAfter(double seconds, AdsSdk::InitComplete onComplete) {
    co_await WaitSeconds{seconds};
    if (onComplete)
        onComplete();
}

}  // namespace

void AdsSdkDesktop::Initialize(InitComplete onComplete) {
    _init = _routines.Start(CompleteAfter(_initDelaySeconds, std::move(onComplete)));
}

}  // namespace platform
