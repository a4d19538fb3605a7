#include "gun/CameraPreview.h"

#include <string>
#include <string_view>

#include "core/GameConstants.h"
#include "core/GameEvents.h"
#include "core/GameSingleton.h"
#include "data/GameDataController.h"
#include "platform/base/Log.h"
#include "platform/device/CameraDevices.h"
#include "platform/engine/Engine.h"
#include "platform/messaging/IMessageHub.h"
#include "platform/render/RawImage.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/ui/UIPopup.h"
#include "platform/ui/UIToggle.h"
#include "popups/AlertPopup.h"
#include "popups/KeepCurrent.h"
#include "popups/PopupStacks.h"

using platform::Log;

namespace {

constexpr std::string_view SHOW_ALERT = "ShowAlert";
constexpr std::string_view ALERT_TITLE = "key_alert";
constexpr std::string_view CAMERA_PERMISSION_MESSAGE = "key_camera_permission_message";

// One confirm action serves every camera-permission alert: it opens the app's system settings.
const std::function<void()>& OpenAppSettings() {
    static const std::function<void()> action = [] {
        GameSingleton::Instance().NativeBridge().ShowAppSetting();
    };
    return action;
}

}  // namespace

void CameraPreview::OnFirstActivated() {
    _timing = &GameSingleton::Instance().GameTiming();
    if (_showCamToggle) {
        platform::Ref<CameraPreview> self(this);
        _showCamToggle->AddTurnedOn([self] {
            if (self)
                self->ShowCamPreview();
        });
        _showCamToggle->AddTurnedOff([self] {
            if (self)
                self->HideCamPreview();
        });
    }
}

void CameraPreview::OnDestroyed() {
    // The picture is a child of the screen and may be gone already; a live one must not keep the
    // texture that goes with this component.
    if (platform::RawImage* picture = _cameraPicture.Get();
        picture && picture->texture == _backCamTexture.get()) {
        picture->texture = nullptr;
    }
}

void CameraPreview::OnScreenShown() {
    _isPendingShowCam = false;
    auto& hub = GetEngine().GetServices().Resolve<platform::IMessageHub>();
    platform::Ref<CameraPreview> self(this);
    _permissionTokens.clear();
    _permissionTokens.push_back(
        hub.Subscribe<CameraPermissionGrantedEvent>([self](const CameraPermissionGrantedEvent&) {
            if (self)
                self->OnCameraPermissionGranted();
        }));
    _permissionTokens.push_back(hub.Subscribe<CameraPermissionDeniedEvent>(
        [self](const CameraPermissionDeniedEvent& message) {
            if (self)
                self->OnCameraPermissionDenied(message);
        }));
    if (_showCamToggle)
        _showCamToggle->SetIsOn(false);
    if (_rawImage)
        _rawImage->GetGameObject().SetActive(false);
}

void CameraPreview::OnScreenDisabled() {
    for (platform::SubscriptionToken& token : _permissionTokens)
        token.Dispose();
    CutCameraTutorialShort();
}

void CameraPreview::StartCameraTutorialTimer() {
    if (_timing)
        _camTutRoutine = _timing->Start(DelayTurnOfTut(this, CAMERA_TUTORIAL_SECONDS));
}

platform::Routine CameraPreview::DelayTurnOfTut(platform::Ref<CameraPreview> self,
                                                int32_t delayTime) {
    co_await platform::WaitSeconds{static_cast<double>(delayTime)};
    if (self)
        self->_tutorialStepEnded.Invoke();
}

void CameraPreview::CutCameraTutorialShort() {
    if (!_camTutRoutine.IsValid())
        return;
    if (_timing)
        _timing->Stop(_camTutRoutine);
    _tutorialStepEnded.Invoke();
}

void CameraPreview::ShowCamPreview() {
    CutCameraTutorialShort();
    auto& data = GetEngine().GetServices().Resolve<GameDataController>();
    if (!data.IsPlayTut1())
        data.IsPlayTut1(true);
    IVornBridge& bridge = GameSingleton::Instance().NativeBridge();
    if (!bridge.IsCameraPermissionGranted()) {
        bridge.RequestCameraPermission();
        _isPendingShowCam = true;
        return;
    }
    if (!_cameraInit)
        InitCamPreview();
    if (!_backCamTexture) {
        // An empty picture would cover the screen and tell the player nothing.
        Log::Error("camera preview: no back camera to show");
        ShowCameraAlert();
        if (_showCamToggle)
            _showCamToggle->SetIsOn(false);
        return;
    }
    if (_rawImage && !_rawImage->GetGameObject().ActiveSelf())
        _rawImage->GetGameObject().SetActive(true);
    if (const platform::CameraStatus started = _backCamTexture->Start(); !started)
        Log::Error(started.Error());
}

void CameraPreview::InitCamPreview() {
    const auto vanish = [this] {
        if (_showCamToggle)
            _showCamToggle->GetGameObject().SetActive(false);
        _cameraInit = true;
    };
    auto* cameras = GetEngine().GetBackends().TryResolve<platform::CameraDevices>();
    if (!cameras || cameras->Devices().empty()) {
        vanish();
        return;
    }
    const platform::CameraDevice* back = nullptr;
    for (const platform::CameraDevice& device : cameras->Devices()) {
        if (!device.isFrontFacing) {
            back = &device;
            break;
        }
    }
    if (!back) {
        _cameraInit = true;
        return;
    }
    const GameSingleton& root = GameSingleton::Instance();
    auto texture =
        cameras->CreateTexture(back->name, root.ScreenHeight(), root.ScreenWidth(), CAMERA_FPS);
    if (!texture) {
        Log::Error("camera " + back->name + ": " + texture.Error());
        vanish();
        return;
    }
    _backCamTexture = std::move(texture.Value());
    if (_rawImage) {
        _rawImage->texture = _backCamTexture.get();
        _cameraPicture = _rawImage;
    }
    _cameraInit = true;
}

void CameraPreview::HideCamPreview() {
    if (_rawImage && _rawImage->GetGameObject().ActiveSelf())
        _rawImage->GetGameObject().SetActive(false);
    if (_backCamTexture) {
        if (const platform::CameraStatus stopped = _backCamTexture->Stop(); !stopped)
            Log::Error(stopped.Error());
    }
}

void CameraPreview::OnCameraPermissionGranted() {
    if (!_isPendingShowCam)
        return;
    _isPendingShowCam = false;
    ShowCamPreview();
}

void CameraPreview::ShowCameraAlert() {
    platform::UIPopup* popup =
        platform::UIPopup::GetPopup(GetEngine(), GameConstants::POPUP_ALERT_NAME);
    if (!popup)
        return;
    if (auto* alert = popup->GetComponent<AlertPopup>()) {
        alert->SetTitleTermKey(std::string(ALERT_TITLE));
        alert->SetMessageTermKey(std::string(CAMERA_PERMISSION_MESSAGE));
        alert->SetConfirmButton(OpenAppSettings());
    }
    static const KeepCurrent keepCurrent;
    PopupStacks::AddPopupToStack(*popup, keepCurrent, PopupStacks::POPUP_SORTING_ORDER,
                                 PopupStacks::NONE_CATEGORY);
}

void CameraPreview::OnCameraPermissionDenied(const CameraPermissionDeniedEvent& message) {
    if (message.Instruction == SHOW_ALERT)
        ShowCameraAlert();
    _isPendingShowCam = false;
    if (_rawImage)
        _rawImage->GetGameObject().SetActive(false);
    if (_showCamToggle)
        _showCamToggle->SetIsOn(false);
}
