#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/UIEvent.h"
#include "platform/device/CameraTexture.h"
#include "platform/messaging/SubscriptionToken.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineHandle.h"

namespace platform {
class RawImage;
class RoutineScheduler;
class UIToggle;
}  // namespace platform

struct CameraPermissionDeniedEvent;

// The live picture of the back camera behind the gun, switched by the gun screen's camera toggle.
// The permission is asked through the native bridge and its answer arrives as a message, heard
// only while the screen is shown. It also times the tutorial step that points at the toggle,
// because opening the preview is what finishes that step.
class CameraPreview : public platform::Component {
public:
    static constexpr int32_t CAMERA_TUTORIAL_SECONDS = 3;
    static constexpr int32_t CAMERA_FPS = 60;

    // The toggle and the picture come from the gun screen's layout data; either may be missing.
    CameraPreview(platform::UIToggle* showCamToggle, platform::RawImage* rawImage)
        : _showCamToggle(showCamToggle), _rawImage(rawImage) {}

    // Each show of the gun screen starts with the preview off and hears the permission answers.
    void OnScreenShown();
    // The gun screen was disabled: the answers are no longer heard and the tutorial step ends.
    void OnScreenDisabled();

    void ShowCamPreview();
    void HideCamPreview();
    void InitCamPreview();

    // The camera tutorial step ends when its timer runs out or is cut short.
    void StartCameraTutorialTimer();
    void AddTutorialStepEnded(std::function<void()> listener) {
        _tutorialStepEnded.Add(std::move(listener));
    }

    bool IsPendingShowCam() const { return _isPendingShowCam; }
    bool IsCameraInit() const { return _cameraInit; }
    platform::CameraTexture* BackCamTexture() const { return _backCamTexture.get(); }
    bool IsCameraTutorialTimerRunning() const { return _camTutRoutine.IsValid(); }

protected:
    void OnFirstActivated() override;
    void OnDestroyed() override;

private:
    static platform::Routine DelayTurnOfTut(platform::Ref<CameraPreview> self, int32_t delayTime);
    void CutCameraTutorialShort();
    void OnCameraPermissionGranted();
    void OnCameraPermissionDenied(const CameraPermissionDeniedEvent& message);
    // Every camera failure the player is told of uses the one alert: why the camera is needed,
    // and a way to the app's system settings.
    void ShowCameraAlert();

    platform::UIToggle* const _showCamToggle;
    platform::RawImage* const _rawImage;
    platform::RoutineScheduler* _timing = nullptr;
    platform::RoutineHandle _camTutRoutine;
    bool _isPendingShowCam = false;
    bool _cameraInit = false;
    std::unique_ptr<platform::CameraTexture> _backCamTexture;
    platform::Ref<platform::RawImage> _cameraPicture;
    std::vector<platform::SubscriptionToken> _permissionTokens;
    platform::UIEvent<> _tutorialStepEnded;
};
