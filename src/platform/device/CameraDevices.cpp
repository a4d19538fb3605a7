#include "platform/device/CameraDevices.h"

#include "platform/engine/Engine.h"

namespace platform {

void CameraDevices::BeforeUpdate(Engine& engine) {
    Update(engine.Time());
}

}  // namespace platform
