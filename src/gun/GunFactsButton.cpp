/*
 * Opens a popup about the gun on screen when the button is clicked. The handler climbs the parent
 * chain to the nearest GunViewController, reads its current config and passes that to the popup
 * before stacking it, so the button keeps no gun of its own.
 */
#include "gun/GunFactsButton.h"

#include "core/GameConstants.h"
#include "gun/GunViewController.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIPopup.h"
#include "popups/GunFactsPopup.h"
#include "popups/KeepCurrent.h"
#include "popups/PopupStacks.h"

namespace {

// The search begins with the object itself and yields null once it runs past the root.
const GunViewController* ScreenAbove(const platform::GameObject& object) {
    for (const platform::GameObject* at = &object; at; at = at->Parent()) {
        if (const auto* screen = at->GetComponent<GunViewController>())
            return screen;
    }
    return nullptr;
}

}  // namespace

void GunFactsButton::OnFirstActivated() {
    if (auto* button = GetComponent<platform::UIButton>()) {
        platform::Ref<GunFactsButton> self(this);
        button->AddClick([self] {
            if (self)
                self->OnClick();
        });
    }
}

void GunFactsButton::OnClick() {
    const GunViewController* screen = ScreenAbove(GetGameObject());
    const GunConfig* gun = screen ? screen->CurrentConfig() : nullptr;
    // Null covers both a missing controller above and a controller that has not been given a gun
    // yet.
    if (!gun) {
        platform::Log::Warning("GunFactsButton: no gun on screen; no facts card");
        return;
    }
    platform::UIPopup* popup =
        platform::UIPopup::GetPopup(GetEngine(), GameConstants::POPUP_GUN_FACTS_NAME);
    if (!popup)
        return;
    if (auto* facts = popup->GetComponent<GunFactsPopup>())
        facts->SetGun(*gun);
    PopupStacks::AddPopupToStack(*popup, KeepCurrent(), PopupStacks::POPUP_SORTING_ORDER,
                                 PopupStacks::NONE_CATEGORY);
}
