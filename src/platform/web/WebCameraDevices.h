#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/device/CameraDevices.h"
#include "platform/web/WebCameraTexture.h"

namespace platform {

// The cameras of the browser. A page learns its cameras' names only once the person has allowed
// one, so the list is what a page can always ask for: the camera facing away from the person
// (a phone's back camera; a computer's only one) and the one facing them. The browser picks the
// device that fits the facing best.
class WebCameraDevices final : public CameraDevices {
public:
    static constexpr std::string_view BACK_NAME = "Browser Back Camera";
    static constexpr std::string_view FRONT_NAME = "Browser Front Camera";

    WebCameraDevices();

    const std::vector<CameraDevice>& Devices() const override { return _devices; }
    Result<std::unique_ptr<CameraTexture>> CreateTexture(std::string_view deviceName,
                                                         int requestedWidth, int requestedHeight,
                                                         int requestedFps) override;
    void Update(double now) override;
    // A started camera may have a new picture at any frame.
    FrameDue NextFrameDue() const override {
        return _live->empty() ? FrameDue::WhenWoken() : FrameDue::AtOnce();
    }

private:
    const std::vector<CameraDevice> _devices;
    // Shared with the textures, which may outlive this backend.
    const std::shared_ptr<std::vector<WebCameraTexture*>> _live =
        std::make_shared<std::vector<WebCameraTexture*>>();
};

}  // namespace platform
