#pragma once

#include <memory>

#include "platform/device/NativeAdLoader.h"

namespace platform {

class AdsSdkDesktop;

// The desktop ads SDK's loader: each LoadAd asks the SDK for one house advertisement, which
// arrives after the SDK's load delay. The SDK holds the loader only weakly, so a loader that is
// destroyed first hears nothing and the SDK releases the advertisement at once.
class DesktopNativeAdLoader final : public NativeAdLoader {
public:
    explicit DesktopNativeAdLoader(AdsSdkDesktop& sdk) : _sdk(sdk) {}

    void LoadAd(const AdRequest& request) override;

private:
    friend class AdsSdkDesktop;

    AdsSdkDesktop& _sdk;
    // Expires with the loader; the SDK's pending deliveries watch it.
    std::shared_ptr<DesktopNativeAdLoader*> _self = std::make_shared<DesktopNativeAdLoader*>(this);
};

}  // namespace platform
