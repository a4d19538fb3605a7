#pragma once

#include <cstdint>

#include "views/BaseCustomUIView.h"

// A view that asks for an interstitial each time it becomes visible while the device is online,
// and reports the network lost when it is not.
class CustomViewShowAds : public BaseCustomUIView {
public:
    void ExtraActionOnVisible() override;
    virtual int32_t InterAdsCode() const;

protected:
    // Publishes that the network is lost, with this view as the sender.
    void PublishNetworkLost();
};
