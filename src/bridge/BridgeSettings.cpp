#include "bridge/BridgeSettings.h"

#include "bridge/AndroidBridge.h"
#include "bridge/DemoBridge.h"
#include "bridge/EditorBridge.h"
#include "bridge/TracingBridge.h"
#include "platform/device/JavaClass.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Services.h"

std::optional<BridgeKind> BridgeSettings::ParseKind(std::string_view name) {
    if (name == "editor")
        return BridgeKind::Editor;
    if (name == "demo")
        return BridgeKind::Demo;
    if (name == "android")
        return BridgeKind::Android;
    return std::nullopt;
}

std::unique_ptr<IVornBridge> BridgeSettings::CreateAppBridge(platform::Services& backends) {
    platform::JavaClass& javaClass = backends.Resolve<platform::JavaClass>();
    const BridgeSettings* const settings = backends.TryResolve<BridgeSettings>();
    const bool javaLayer = javaClass.IsPresent();
    const BridgeKind kind = settings && settings->kind
                                ? *settings->kind
                                : (javaLayer ? BridgeKind::Android : BridgeKind::Editor);
    std::unique_ptr<IVornBridge> bridge;
    if (kind == BridgeKind::Android) {
        bridge = std::make_unique<AndroidBridge>(javaClass);
    } else if (kind == BridgeKind::Demo) {
        bridge = std::make_unique<DemoBridge>(platform::Engine::Current());
    } else {
        bridge = std::make_unique<EditorBridge>();
    }
    if (settings && settings->trace)
        bridge = std::make_unique<TracingBridge>(std::move(bridge));
    return bridge;
}
