/*
 * Registers the gun grid's view under its name, reports its appearances to analytics and answers
 * the back button. Its overrides of the base's activation and visibility hooks call the base
 * version first, then add their own step.
 */
#include "views/SelectGunUIView.h"

#include "analytics/AnalyticHelper.h"
#include "core/GameConstants.h"
#include "platform/engine/Engine.h"
#include "views/SimpleViewController.h"

std::string_view SelectGunUIView::ViewId() const {
    return GameConstants::SELECT_GUN_VIEW_NAME;
}

// Compares the last view name when called, so the answer follows the controller's navigation
// record at that moment.
int32_t SelectGunUIView::InterAdsCode() const {
    return ViewController().LastViewName() == GameConstants::SELECT_MODE_VIEW_NAME
               ? GameConstants::INTER_ADS_REQUEST_CODE_1
               : GameConstants::DEFAULT_ADS_REQUEST_CODE;
}

void SelectGunUIView::OnFirstActivated() {
    CustomViewShowAds::OnFirstActivated();
    // Until this has run, a lookup of the grid by name gives null.
    ViewController().ViewRegister(GameConstants::SELECT_GUN_VIEW_NAME, *this);
}

void SelectGunUIView::ExtraActionOnVisible() {
    CustomViewShowAds::ExtraActionOnVisible();
    GetEngine().GetServices().Resolve<AnalyticHelper>().OpenViewEvent(
        GameConstants::SELECT_GUN_VIEW_NAME);
}

void SelectGunUIView::OnBackPressed(const platform::BackSignal&) {
    if (!CanBack())
        return;
    ViewController().OpenView(GameConstants::SELECT_MODE_VIEW_NAME);
    Hide(platform::Transition::Instant);
}
