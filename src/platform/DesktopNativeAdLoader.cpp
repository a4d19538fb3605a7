/*
 * Serves a load request by handing _self to the SDK object.
 */
#include "platform/DesktopNativeAdLoader.h"

#include "platform/AdsSdkDesktop.h"

namespace platform {

void DesktopNativeAdLoader::LoadAd(const AdRequest&) {
    _sdk.StartNativeLoad(_self);
}

}  // namespace platform
