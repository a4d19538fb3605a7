/*
 * Connects the two mode buttons to the gun grid, which is found by name through the view
 * controller. A click picks the gun type, fills the grid, shows it and then hides the mode view.
 * The grid must have registered itself before a click can work.
 */
#include "views/SelectModeViewController.h"

#include <string>

#include "core/GameConstants.h"
#include "platform/assets/FieldBinder.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIView.h"
#include "views/SelectGunViewController.h"
#include "views/SimpleViewController.h"

void SelectModeViewController::BindFields(platform::FieldBinder& fields) {
    fields.Bind("specialGunModeButton", specialGunModeButton);
    fields.Bind("stunGunModeButton", stunGunModeButton);
}

void SelectModeViewController::OnFirstActivated() {
    _refView = GetComponent<platform::UIView>();
    if (specialGunModeButton)
        specialGunModeButton->AddPointerUp([this] { OnClick(GunType::SPECIAL); });
    if (stunGunModeButton)
        stunGunModeButton->AddPointerUp([this] { OnClick(GunType::STUN); });
}

// The grid is shown directly, not through the view controller, so its current-view name stays.
void SelectModeViewController::OnClick(GunType type) {
    platform::Log::Info("Open Select Gun View: " + std::string(GunTypeName(type)));
    auto& views = GetEngine().GetServices().Resolve<SimpleViewController>();
    platform::UIView* gridView = views.GetView(GameConstants::SELECT_GUN_VIEW_NAME);
    if (!gridView) {
        platform::EngineLog::Error("mode selection: the gun grid is not registered");
        // Returning before the hide keeps the mode view on screen, so the user is not left without
        // a view.
        return;
    }
    // Init must come before Show: it only replaces the entries, and the grid reloads its list when
    // the view starts to show.
    if (auto* grid = gridView->GetComponent<SelectGunViewController>())
        grid->Init(type);
    gridView->Show();
    if (_refView)
        _refView->Hide(platform::Transition::Instant);
}
