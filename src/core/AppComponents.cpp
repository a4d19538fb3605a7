#include "core/AppComponents.h"

#include "platform/ComponentRegistry.h"
#include "views/ScaleBaseOnScreenRatio.h"

void RegisterAppComponents(platform::ComponentRegistry& registry) {
    registry.Register<ScaleBaseOnScreenRatio>("ScaleBaseOnScreenRatio");
}
