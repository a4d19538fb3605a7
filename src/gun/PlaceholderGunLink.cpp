/*
 * Turns a button click into opening the gun screen for one gun and then advances to the next. The
 * first activation hooks the click and shows the first name; from then on each click that succeeds
 * looks up gunId, fills the screen, swaps the views and changes gunId. The label is always redrawn
 * from gunId, so it has to be refreshed after gunId changes.
 */
#include "gun/PlaceholderGunLink.h"

#include <algorithm>

#include "core/GameConstants.h"
#include "data/GameDataController.h"
#include "gun/GunViewController.h"
#include "platform/Engine.h"
#include "platform/FieldBinder.h"
#include "platform/Localize.h"
#include "platform/Log.h"
#include "platform/UIButton.h"
#include "platform/UIView.h"
#include "views/SimpleViewController.h"

void PlaceholderGunLink::BindFields(platform::FieldBinder& fields) {
    fields.Bind("gunId", gunId);
    fields.Bind("nameLabel", nameLabel);
}

void PlaceholderGunLink::OnFirstActivated() {
    auto* button = GetComponent<platform::UIButton>();
    if (!button) {
        platform::EngineLog::Error("PlaceholderGunLink on '" + GetGameObject().Name() +
                                   "': the object has no button");
        return;
    }
    platform::Ref<PlaceholderGunLink> self(this);
    // The handler holds a Ref and tests it, because the click may arrive after this component is
    // gone.
    button->AddClick([self] {
        if (self)
            self->Open();
    });
    ShowName();
}

void PlaceholderGunLink::Open() {
    platform::Services& services = GetEngine().GetServices();
    const auto& data = services.Resolve<GameDataController>();
    const GunConfig* gun = data.FindGun(gunId);
    auto& views = services.Resolve<SimpleViewController>();
    platform::UIView* gunView = views.GetView(GameConstants::GUN_VIEW_NAME);
    auto* screen = gunView ? gunView->GetComponent<GunViewController>() : nullptr;
    if (!gun || !screen) {
        platform::EngineLog::Error("PlaceholderGunLink: no gun " + std::to_string(gunId) +
                                   " or no gun screen");
        return;
    }
    screen->Init(*gun);
    platform::UIView* own = nullptr;
    // Walks up from the button's own object and stops at the nearest view, the one to hide.
    for (platform::GameObject* at = &GetGameObject(); at && !own; at = at->Parent())
        own = at->GetComponent<platform::UIView>();
    views.OpenView(GameConstants::GUN_VIEW_NAME);
    if (own)
        own->Hide(platform::Transition::Instant);

    const auto& list = data.GetGunByType(gun->type);
    const auto it = std::find(list.begin(), list.end(), gun);
    // The step wraps: in a list with ids 4, 7, 9, gun 9 leads back to 4. A type with one gun stays
    // on it.
    if (it != list.end())
        gunId = (std::next(it) == list.end() ? list.front() : *std::next(it))->id;
    ShowName();
}

void PlaceholderGunLink::ShowName() const {
    const GunConfig* gun = GetEngine().GetServices().Resolve<GameDataController>().FindGun(gunId);
    if (nameLabel && gun)
        nameLabel->SetTerm(gun->NameTerm());
}
