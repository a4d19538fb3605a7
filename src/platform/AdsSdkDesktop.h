#pragma once

#include "platform/AdsSdk.h"
#include "platform/RoutineHandle.h"

namespace platform {

class RoutineScheduler;

// The desktop stand-in of the ads SDK: its initialisation completes after a short delay on the
// engine's clock, as a phone's SDK would after its start-up.
class AdsSdkDesktop final : public AdsSdk {
public:
    static constexpr double kInitDelaySeconds = 0.5;

    // The scheduler must outlive the SDK's pending initialisation (the engine's does).
    explicit AdsSdkDesktop(RoutineScheduler& routines, double initDelaySeconds = kInitDelaySeconds)
        : _routines(routines), _initDelaySeconds(initDelaySeconds) {}

    void Initialize(InitComplete onComplete) override;

private:
    RoutineScheduler& _routines;
    const double _initDelaySeconds;
    RoutineHandle _init;
};

}  // namespace platform
