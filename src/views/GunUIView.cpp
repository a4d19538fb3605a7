#include "views/GunUIView.h"

#include "analytics/AnalyticHelper.h"
#include "core/GameConstants.h"
#include "platform/engine/Engine.h"
#include "views/SimpleViewController.h"

std::string_view GunUIView::ViewId() const {
    return GameConstants::GUN_VIEW_NAME;
}

int32_t GunUIView::InterAdsCode() const {
    return GameConstants::INTER_ADS_REQUEST_CODE_2;
}

void GunUIView::OnFirstActivated() {
    CustomViewShowAds::OnFirstActivated();
    ViewController().ViewRegister(GameConstants::GUN_VIEW_NAME, *this);
}

void GunUIView::ExtraActionOnVisible() {
    CustomViewShowAds::ExtraActionOnVisible();
    GetEngine().GetServices().Resolve<AnalyticHelper>().OpenViewEvent(GameConstants::GUN_VIEW_NAME);
}

void GunUIView::OnBackPressed(const platform::BackSignal&) {
    if (!CanBack())
        return;
    ViewController().OpenView(GameConstants::SELECT_GUN_VIEW_NAME);
    Hide(platform::Transition::Instant);
}
