/*
 * Passes each load on to the SDK, ignoring the request's contents.
 */
#include "platform/desktop/DesktopNativeAdLoader.h"

#include "platform/desktop/AdsSdkDesktop.h"

namespace platform {

void DesktopNativeAdLoader::LoadAd(const AdRequest&) {
    _sdk.StartNativeLoad(_self);
}

}  // namespace platform
