#include "platform/desktop/SyntheticCameraDevices.h"

#include <algorithm>

namespace platform {

SyntheticCameraDevices::SyntheticCameraDevices(SyntheticCameraSettings settings)
    : _faults(settings.faults) {
    if (settings.devices != SyntheticCameraSet::None)
        _devices.push_back({std::string(FRONT_NAME), true});
    if (settings.devices == SyntheticCameraSet::FrontAndBack)
        _devices.push_back({std::string(BACK_NAME), false});
}

Result<std::unique_ptr<CameraTexture>> SyntheticCameraDevices::CreateTexture(
    std::string_view deviceName, int requestedWidth, int requestedHeight, int requestedFps) {
    using R = Result<std::unique_ptr<CameraTexture>>;
    const auto device = std::find_if(_devices.begin(), _devices.end(),
                                     [&](const CameraDevice& d) { return d.name == deviceName; });
    if (device == _devices.end())
        return R::Fail("no camera named '" + std::string(deviceName) + "'");
    return R::Ok(std::make_unique<SyntheticCameraTexture>(*device, requestedWidth, requestedHeight,
                                                          requestedFps, _faults, _live));
}

void SyntheticCameraDevices::Update(double now) {
    for (SyntheticCameraTexture* texture : *_live)
        texture->Update(now);
}

FrameDue SyntheticCameraDevices::NextFrameDue() const {
    FrameDue due = FrameDue::WhenWoken();
    for (const SyntheticCameraTexture* texture : *_live)
        due = due.Or(texture->NextFrameDue());
    return due;
}

}  // namespace platform
