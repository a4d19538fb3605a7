#pragma once

#include <memory>

#include "core/IVornBridge.h"

namespace platform {
class Engine;
}

// How the app's services come to be: the composition root provides it among the engine's
// backends, and the application root runs it once when it comes alive. The root itself so
// knows no folder of the app beyond this vocabulary.
class AppServiceSetup {
public:
    virtual ~AppServiceSetup() = default;
    // Registers every service of the app and returns the app-wide bridge they were given.
    virtual std::unique_ptr<IVornBridge> RegisterServices(platform::Engine& engine) = 0;
};
