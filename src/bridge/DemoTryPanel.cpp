#include "bridge/DemoTryPanel.h"

#include <optional>

#include "core/GameConstants.h"
#include "core/GameSingleton.h"
#include "platform/FieldBinder.h"
#include "platform/Log.h"
#include "platform/UIButton.h"

void DemoTryPanel::BindFields(platform::FieldBinder& fields) {
    fields.Bind("rewardedVideoButton", rewardedVideoButton);
    fields.Bind("interstitialButton", interstitialButton);
    fields.Bind("cameraButton", cameraButton);
}

void DemoTryPanel::OnFirstActivated() {
    if (!rewardedVideoButton || !interstitialButton || !cameraButton) {
        platform::EngineLog::Error("DemoTryPanel: a button is not set; the panel does nothing");
        return;
    }
    rewardedVideoButton->AddClick([] {
        GameSingleton::Instance().NativeBridge().ShowVideoAds(std::nullopt, TRY_VIDEO_REQUEST_CODE);
    });
    interstitialButton->AddClick([] {
        GameSingleton::Instance().NativeBridge().ShowInterAds(
            GameConstants::RELOAD_ADS_REQUEST_CODE);
    });
    cameraButton->AddClick(
        [] { GameSingleton::Instance().NativeBridge().RequestCameraPermission(); });
}
