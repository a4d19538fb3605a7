#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/UIEvent.h"
#include "platform/device/NativeAd.h"

namespace platform {

// A request with no keywords or extras.
struct AdRequest {};

struct LoadAdError {
    int32_t code = 0;
    std::string message;
};

// Loads native advertisements of one ad unit. Its notices come on the main thread, never inside
// LoadAd. A loader destroyed while a load is under way hears nothing more: the SDK releases an
// advertisement that arrives for it.
class NativeAdLoader {
public:
    using AdLoaded = std::function<void(std::shared_ptr<NativeAd>)>;
    using AdFailed = std::function<void(const LoadAdError&)>;

    virtual ~NativeAdLoader() = default;

    void AddAdLoaded(AdLoaded listener) { _loaded.Add(std::move(listener)); }
    void AddAdFailedToLoad(AdFailed listener) { _failed.Add(std::move(listener)); }
    virtual void LoadAd(const AdRequest& request) = 0;

protected:
    void NotifyLoaded(std::shared_ptr<NativeAd> ad) const { _loaded.Invoke(std::move(ad)); }
    void NotifyFailed(const LoadAdError& error) const { _failed.Invoke(error); }

private:
    UIEvent<std::shared_ptr<NativeAd>> _loaded;
    UIEvent<const LoadAdError&> _failed;
};

}  // namespace platform
