#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/IVornBridge.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

// A bridge that behaves like a phone's Android layer on a good day, for trying every flow on a
// desktop: advertisements are always ready, a rewarded video is a short countdown that then
// rewards and closes by itself, an interstitial is a brief card that closes by itself or at a
// click, and the camera permission is asked in a small dialog.
// It answers only as the Java layer does, with named-object messages to "VornSdkHelper" that
// arrive at a later frame, so the app cannot tell it from the phone. The overlays are built from
// the templates under Demo/, draw above every popup and take every press, from down to up, and
// every back press while they are up (back closes them, as on the phone); what
// the phone's system would do (settings pages, banners, vibration) is a line in the log.
class DemoBridge final : public IVornBridge {
public:
    static constexpr std::string_view REWARDED_VIDEO_TEMPLATE = "Demo/DemoRewardedVideo";
    static constexpr std::string_view INTERSTITIAL_TEMPLATE = "Demo/DemoInterstitial";
    static constexpr std::string_view CAMERA_PERMISSION_TEMPLATE = "Demo/DemoCameraPermission";
    // The video counts down one second per step; then it says the reward is earned, wakes its
    // close button up and, a moment later, closes itself with the reward. A desktop user is not
    // there to watch advertisements, so both cards are brief.
    static constexpr int REWARD_COUNTDOWN_SECONDS = 3;
    static constexpr double REWARD_SHOWN_SECONDS = 1.0;
    static constexpr double INTERSTITIAL_AUTO_CLOSE_SECONDS = 1.0;

    explicit DemoBridge(platform::Engine& engine);

    void WarmUp() override {}
    bool IsVideoRewardAvailable() override { return true; }
    bool IsOnline() override { return true; }
    void ShowAds(Text) override {}
    bool IsInterAdsAvailable() override { return true; }
    void ShowInterAds(int32_t requestCode) override;
    void ShowVideoAds(Text placement, int32_t requestCode) override;
    void LogEvent(Text eventName, const EventData& eventData) override;
    void ActiveFlashLight() override;
    void Vibrate() override;
    void OpenInternetSetting() override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowRECTAds(int32_t position) override;
    void HideRECTAds() override;
    void SetDebugMode(bool) override {}
    void OpenLoginScene() override {}
    void GetUserInfo(Text) override {}
    void RefCheckIn(Text, Text) override {}
    std::optional<std::string> GetRefCodeCached() override { return std::string(); }
    std::string GetCurrentAccessToken() override { return {}; }
    bool DeepLinkHandle(std::string_view) override { return false; }
    void JoinCampaign(Text) override {}
    void OpenRatePopup() override;
    bool IsCameraPermissionGranted() override { return _permission->granted; }
    void RequestCameraPermission() override;
    void ShowAppSetting() override;
    bool IsShowReloadAd() override { return true; }
    bool IsShowSettingAd() override { return true; }

private:
    // Shared with the dialog's button, which may outlive a bridge torn down with its app.
    struct Permission {
        bool granted = false;
    };

    // The overlay built from the template at the root of the scene, or null with the reason
    // logged.
    platform::GameObject* OpenOverlay(std::string_view path);
    // An overlay that cannot be built still answers at once, so the app's flow goes on.
    void AnswerAtOnce(std::string_view method, std::string text);

    static platform::Routine CountDown(platform::Ref<platform::GameObject> overlay,
                                       std::string code);
    static platform::Routine CloseLater(platform::Ref<platform::GameObject> overlay,
                                        std::string code);
    // Takes the overlay down and sends its answer, unless it is already going.
    static void Finish(const platform::Ref<platform::GameObject>& overlay, std::string_view method,
                       std::string text);

    platform::Engine& _engine;
    const std::shared_ptr<Permission> _permission = std::make_shared<Permission>();
    // One advertisement and one dialog at a time, as on the phone.
    platform::Ref<platform::GameObject> _adOverlay;
    platform::Ref<platform::GameObject> _permissionDialog;
};
