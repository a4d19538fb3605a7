#pragma once

#include <functional>

namespace platform {

// The mobile advertising SDK. Its initialisation takes the SDK's own configuration and reports
// completion once, on the main thread.
class AdsSdk {
public:
    using InitComplete = std::function<void()>;

    virtual ~AdsSdk() = default;
    // Begins the initialisation; onComplete runs at most once, later, never inside this call.
    virtual void Initialize(InitComplete onComplete) = 0;
};

}  // namespace platform
