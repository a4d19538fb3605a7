#include "core/AppComponents.h"

#include "bridge/DemoTryPanel.h"
#include "platform/ComponentRegistry.h"
#include "platform/ViewComponents.h"
#include "views/ScaleBaseOnScreenRatio.h"

void RegisterAppComponents(platform::ComponentRegistry& registry) {
    platform::RegisterViewComponents(registry);
    registry.Register<ScaleBaseOnScreenRatio>("ScaleBaseOnScreenRatio");
    registry.Register<DemoTryPanel>("DemoTryPanel");
}
