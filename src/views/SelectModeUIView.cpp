/*
 * Registers the mode view and decides, each time it becomes visible, between reporting a lost
 * network, staying quiet and asking for an interstitial. A flag set at first activation spares the
 * first online appearance.
 */
#include "views/SelectModeUIView.h"

#include "analytics/AnalyticHelper.h"
#include "core/GameConstants.h"
#include "core/GameSingleton.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "views/SimpleViewController.h"

std::string_view SelectModeUIView::ViewId() const {
    return GameConstants::SELECT_MODE_VIEW_NAME;
}

void SelectModeUIView::OnFirstActivated() {
    CustomViewShowAds::OnFirstActivated();
    ViewController().ViewRegister(GameConstants::SELECT_MODE_VIEW_NAME, *this);
    _firstTimeCallInterAds = true;
}

// Replaces the interstitial rule of its base: the bridge is asked directly, so neither the
// eligibility event nor the availability check happens here.
void SelectModeUIView::ExtraActionOnVisible() {
    IVornBridge& bridge = GameSingleton::Instance().NativeBridge();
    if (!bridge.IsOnline()) {
        PublishNetworkLost();
        // Leaving here skips the analytics event and keeps the first-time flag, so an offline
        // appearance does not use up the one without an interstitial.
        return;
    }
    // With ads switched off this branch is taken every time, and the view event below is still
    // sent.
    if (_firstTimeCallInterAds || GameConstants::ADS_OFF) {
        _firstTimeCallInterAds = false;
    } else {
        bridge.ShowInterAds(GameConstants::DEFAULT_ADS_REQUEST_CODE);
    }
    GetEngine().GetServices().Resolve<AnalyticHelper>().OpenViewEvent(
        GameConstants::SELECT_MODE_VIEW_NAME);
}

void SelectModeUIView::OnBackPressed(const platform::BackSignal&) {
    if (CanBack())
        platform::Log::Info("Nothing to back");
}
