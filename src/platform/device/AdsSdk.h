#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/device/NativeAdLoader.h"

namespace platform {

// The mobile advertising SDK. Its initialisation takes the SDK's own configuration and reports
// completion once, on the main thread; its native ad loaders report on the main thread too.
class AdsSdk {
public:
    using InitComplete = std::function<void()>;

    virtual ~AdsSdk() = default;
    // Begins the initialisation; onComplete runs at most once, later, never inside this call.
    virtual void Initialize(InitComplete onComplete) = 0;
    // A loader of native advertisements for the ad unit.
    virtual std::unique_ptr<NativeAdLoader> CreateNativeAdLoader(std::string_view adUnitId) = 0;
};

}  // namespace platform
