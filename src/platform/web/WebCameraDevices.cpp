#include "platform/web/WebCameraDevices.h"

#include <algorithm>
#include <string>

#include "platform/web/WebCameraLibrary.h"

namespace platform {

WebCameraDevices::WebCameraDevices()
    : _devices{{std::string(BACK_NAME), false}, {std::string(FRONT_NAME), true}} {
    gunsim_camera_watch();
}

Result<std::unique_ptr<CameraTexture>> WebCameraDevices::CreateTexture(std::string_view deviceName,
                                                                       int requestedWidth,
                                                                       int requestedHeight,
                                                                       int requestedFps) {
    using R = Result<std::unique_ptr<CameraTexture>>;
    const auto device = std::find_if(_devices.begin(), _devices.end(),
                                     [&](const CameraDevice& d) { return d.name == deviceName; });
    if (device == _devices.end())
        return R::Fail("no camera named '" + std::string(deviceName) + "'");
    return R::Ok(std::make_unique<WebCameraTexture>(*device, requestedWidth, requestedHeight,
                                                    requestedFps, _live));
}

void WebCameraDevices::Update(double) {
    for (WebCameraTexture* texture : *_live)
        texture->Update();
}

}  // namespace platform
