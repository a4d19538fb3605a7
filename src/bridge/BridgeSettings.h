#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "core/IVornBridge.h"

namespace platform {
class Engine;
class Services;
}  // namespace platform

enum class BridgeKind { Editor, Demo, Android, Web };

// Which bridge the app-wide one is, chosen at start-up and kept among the platform backends.
struct BridgeSettings {
    using Factory = std::function<std::unique_ptr<IVornBridge>(platform::Engine&)>;

    // None: an AndroidBridge where a real Java layer exists, else the EditorBridge.
    std::optional<BridgeKind> kind;
    // Makes the browser's bridge, which only the browser build has; without it, a web bridge
    // asked for is the EditorBridge.
    Factory webBridge;
    // Every call of the app-wide bridge is written to the log with its arguments.
    bool trace = false;

    // "editor", "demo", "android" or "web"; none for any other name.
    static std::optional<BridgeKind> ParseKind(std::string_view name);

    // The app-wide bridge as the backends' settings ask for it, over their Java class (which
    // must outlive it). Without settings the default choice applies, untraced.
    static std::unique_ptr<IVornBridge> CreateAppBridge(platform::Services& backends);
};
