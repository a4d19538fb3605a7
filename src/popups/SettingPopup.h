#pragma once

#include "platform/scene/Component.h"

namespace platform {
class UIButton;
class UIPopup;
class UIToggle;
}  // namespace platform
class GameDataController;

// The switches for sound, vibration and the torch flash, and the way to the language popup.
// Every switch writes its flag at once; every show sets the switches from the saved flags, which
// runs their handlers again. While it is up, and where the Android layer allows it, a
// medium-rectangle advertisement takes the banner's place.
class SettingPopup : public platform::Component {
public:
    platform::UIButton* closeButton = nullptr;
    platform::UIToggle* soundToggle = nullptr;
    platform::UIToggle* vibrationToggle = nullptr;
    platform::UIToggle* flashToggle = nullptr;
    platform::UIButton* languageButton = nullptr;

    void OpenLanguagePopup();

    void BindFields(platform::FieldBinder& fields) override;

protected:
    void OnCreated() override;

private:
    void OnShow();
    void OnHidden();
    void OnSoundChanged(bool isOn);

    platform::UIPopup* popupRef = nullptr;
    GameDataController* gameDataController = nullptr;
};
