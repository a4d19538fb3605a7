#pragma once

#include <cstdint>
#include <string_view>

class IVornBridge;

// Builds the app's analytics events and hands each to the bridge's LogEvent at once: a name and
// a flat set of text parameters, nothing queued or kept.
class AnalyticHelper {
public:
    // The bridge must outlive the helper (the root's bridge does).
    explicit AnalyticHelper(IVornBridge& bridge) : _bridge(bridge) {}

    void OpenViewEvent(std::string_view sceneName);
    void FirstOpenEvent();
    void ShowAdsReward2();
    void ShowAdsReward5();
    void UnlockGunEvent(std::string_view gunName);
    void UseGunEvent(std::string_view gunName);
    void ReloadGunEvent(std::string_view gunName);
    void RateGameEvent(int32_t star);

private:
    IVornBridge& _bridge;
};
