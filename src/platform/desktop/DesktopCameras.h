#pragma once

#include <memory>
#include <string_view>

#include "platform/device/CameraDevices.h"

namespace platform {

// The backend a run asks for: "" for none (a machine without cameras), "synthetic" for a front
// and a back test-pattern camera, "synthetic-front" for a front one only, "synthetic-none" for
// the synthetic backend without devices, "synthetic-failing" for the two cameras failing to
// start. An unknown name is logged and gives no cameras.
std::unique_ptr<CameraDevices> CreateCameraDevices(std::string_view backend);

}  // namespace platform
