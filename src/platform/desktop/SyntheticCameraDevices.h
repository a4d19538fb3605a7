#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/desktop/SyntheticCameraTexture.h"
#include "platform/device/CameraDevices.h"

namespace platform {

enum class SyntheticCameraSet { None, FrontOnly, FrontAndBack };

struct SyntheticCameraSettings {
    SyntheticCameraSet devices = SyntheticCameraSet::FrontAndBack;
    SyntheticCameraFaults faults;
};

// The test-pattern cameras that tests and headless runs use: these machines have no video
// device. The front camera is listed first, as the one a user of the back camera must skip.
class SyntheticCameraDevices final : public CameraDevices {
public:
    static constexpr std::string_view FRONT_NAME = "Synthetic Front Camera";
    static constexpr std::string_view BACK_NAME = "Synthetic Back Camera";

    explicit SyntheticCameraDevices(SyntheticCameraSettings settings = {});

    const std::vector<CameraDevice>& Devices() const override { return _devices; }
    Result<std::unique_ptr<CameraTexture>> CreateTexture(std::string_view deviceName,
                                                         int requestedWidth, int requestedHeight,
                                                         int requestedFps) override;
    void Update(double now) override;
    // The earliest next frame of the started cameras.
    FrameDue NextFrameDue() const override;

private:
    const SyntheticCameraFaults _faults;
    std::vector<CameraDevice> _devices;
    // Shared with the textures, which may outlive this backend.
    const std::shared_ptr<std::vector<SyntheticCameraTexture*>> _live =
        std::make_shared<std::vector<SyntheticCameraTexture*>>();
};

}  // namespace platform
