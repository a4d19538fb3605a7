#pragma once

#include "views/CustomViewShowAds.h"

// The gun grid's view; back leads to the mode view. Its interstitial code tells whether the
// user came from the mode view.
class SelectGunUIView final : public CustomViewShowAds {
public:
    std::string_view ViewId() const override;
    int32_t InterAdsCode() const override;
    void ExtraActionOnVisible() override;
    void OnBackPressed(const platform::BackSignal& signal) override;

protected:
    void OnFirstActivated() override;
};
