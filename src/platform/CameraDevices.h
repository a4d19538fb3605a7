#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CameraTexture.h"
#include "platform/Engine.h"
#include "platform/Result.h"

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

    void BeforeUpdate(Engine& engine) final { Update(engine.Time()); }
};

// The backend a run asks for: "" for none (a machine without cameras), "synthetic" for a front
// and a back test-pattern camera, "synthetic-front" for a front one only, "synthetic-none" for
// the synthetic backend without devices, "synthetic-failing" for the two cameras failing to
// start. An unknown name is logged and gives no cameras.
std::unique_ptr<CameraDevices> CreateCameraDevices(std::string_view backend);

}  // namespace platform
