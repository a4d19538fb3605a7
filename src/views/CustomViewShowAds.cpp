#include "views/CustomViewShowAds.h"

#include "ads/AdsHelper.h"
#include "core/GameConstants.h"
#include "core/GameSingleton.h"
#include "core/VornSdkMessages.h"
#include "platform/engine/Engine.h"
#include "platform/messaging/IMessageHub.h"

int32_t CustomViewShowAds::InterAdsCode() const {
    return GameConstants::DEFAULT_ADS_REQUEST_CODE;
}

void CustomViewShowAds::ExtraActionOnVisible() {
    BaseCustomUIView::ExtraActionOnVisible();
    if (GameSingleton::Instance().NativeBridge().IsOnline()) {
        GetEngine().GetServices().Resolve<AdsHelper>().ShowInterAds(InterAdsCode());
    } else {
        PublishNetworkLost();
    }
}

void CustomViewShowAds::PublishNetworkLost() {
    VornSdk::Models::NetworkStateEvent message(this);
    message.isAvailable = false;
    GetEngine().GetServices().Resolve<platform::IMessageHub>().Publish(message);
}
