#pragma once

#include "views/CustomViewShowAds.h"

// The mode view, the first screen after loading. Its first appearance shows no interstitial;
// every later one online asks the bridge for one directly. Back goes nowhere.
class SelectModeUIView final : public CustomViewShowAds {
public:
    std::string_view ViewId() const override;
    void ExtraActionOnVisible() override;
    void OnBackPressed(const platform::BackSignal& signal) override;

protected:
    void OnFirstActivated() override;

private:
    bool _firstTimeCallInterAds = false;
};
