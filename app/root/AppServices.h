#pragma once

#include "core/AppServiceSetup.h"

// The app's services, in the order they must come: the hub before every service that subscribes
// in its construction, each service registered only once it is fully built.
class AppServices final : public AppServiceSetup {
public:
    std::unique_ptr<IVornBridge> RegisterServices(platform::Engine& engine) override;
};
