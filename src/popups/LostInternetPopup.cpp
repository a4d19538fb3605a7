#include "popups/LostInternetPopup.h"

#include "core/GameSingleton.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIPopup.h"

namespace {

// One handler for every lost-internet popup: it holds nothing of the popup it sits on.
void OpenInternetSetting() {
    GameSingleton::Instance().NativeBridge().OpenInternetSetting();
}

}  // namespace

void LostInternetPopup::OnFirstActivated() {
    _ref = GetComponent<platform::UIPopup>();
    if (!_ref || _ref->Buttons().empty()) {
        platform::EngineLog::Error("LostInternetPopup on '" + GetGameObject().Name() +
                                   "': no popup with a button to open the settings");
        return;
    }
    _ref->Buttons().front()->AddClick(&OpenInternetSetting);
}
