#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"
#include "platform/device/CameraTexture.h"
#include "platform/engine/FrameSystem.h"

namespace platform {

struct CameraDevice {
    std::string name;
    bool isFrontFacing = false;
};

// The cameras of the machine and the textures that show them. It is a frame system: added to
// the engine, it lets started cameras deliver their frames at the start of every frame, on the
// main thread and on the engine's clock.
class CameraDevices : public FrameSystem {
public:
    virtual const std::vector<CameraDevice>& Devices() const = 0;
    // Fails for a name that is no device of this list.
    virtual Result<std::unique_ptr<CameraTexture>> CreateTexture(std::string_view deviceName,
                                                                 int requestedWidth,
                                                                 int requestedHeight,
                                                                 int requestedFps) = 0;
    // Gives every started camera's texture the frames due by `now` (seconds).
    virtual void Update(double now) = 0;

    void BeforeUpdate(Engine& engine) final;
};

}  // namespace platform
