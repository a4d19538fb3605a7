#pragma once

#include "views/CustomViewShowAds.h"

// The gun screen's view; back leads to the gun grid.
class GunUIView final : public CustomViewShowAds {
public:
    std::string_view ViewId() const override;
    int32_t InterAdsCode() const override;
    void ExtraActionOnVisible() override;
    void OnBackPressed(const platform::BackSignal& signal) override;

protected:
    void OnFirstActivated() override;
};
