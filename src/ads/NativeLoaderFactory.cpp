#include "ads/NativeLoaderFactory.h"

#include <string>

#include "ads/AndroidAdsNative.h"
#include "platform/device/AdsSdk.h"
#include "platform/engine/Engine.h"

std::unique_ptr<IAdsNativeLoader> NativeLoaderFactory::GetAdsNativeLoader(
    platform::Engine& engine) {
    return std::make_unique<AndroidAdsNative>(engine.GetBackends().Resolve<platform::AdsSdk>(),
                                              std::string(ADS_APP_ID),
                                              std::string(NATIVE_AD_UNIT_ID));
}
