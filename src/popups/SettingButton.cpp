#include "popups/SettingButton.h"

#include "core/GameConstants.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIPopup.h"
#include "popups/KeepCurrent.h"
#include "popups/PopupStacks.h"

void SettingButton::OnFirstActivated() {
    if (auto* button = GetComponent<platform::UIButton>())
        button->AddClick([this] { OnClick(); });
}

void SettingButton::OnClick() {
    platform::UIPopup* popup =
        platform::UIPopup::GetPopup(GetEngine(), GameConstants::POPUP_SETTING_NAME);
    if (!popup)
        return;
    PopupStacks::AddPopupToStack(*popup, KeepCurrent(), PopupStacks::POPUP_SORTING_ORDER,
                                 PopupStacks::NONE_CATEGORY);
}
