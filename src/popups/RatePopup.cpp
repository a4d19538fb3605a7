#include "popups/RatePopup.h"

#include "analytics/AnalyticHelper.h"
#include "core/GameSingleton.h"
#include "data/GameDataController.h"
#include "platform/assets/FieldBinder.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIPopup.h"

void RatePopup::BindFields(platform::FieldBinder& fields) {
    fields.Bind("starObjects", starObjects);
    fields.Bind("starButtons", starButtons);
}

void RatePopup::OnCreated() {
    _refPopup = GetComponent<platform::UIPopup>();
    if (!_refPopup) {
        platform::EngineLog::Error("RatePopup on '" + GetGameObject().Name() +
                                   "': the object has no popup");
        return;
    }
    platform::Ref<RatePopup> self(this);
    _refPopup->ShowStarted().Add([self] {
        if (!self)
            return;
        self->GetEngine().GetServices().Resolve<GameDataController>().OnShowRatePopup();
        self->OnClickStar(OPENING_STAR);
    });
    for (size_t i = 0; i < starButtons.size(); ++i) {
        if (!starButtons[i])
            continue;
        starButtons[i]->AddClick([self, star = static_cast<int32_t>(i)] {
            if (self)
                self->OnClickStar(star);
        });
    }
    if (_refPopup->Buttons().empty() || !_refPopup->Buttons().front()) {
        platform::EngineLog::Error("RatePopup on '" + GetGameObject().Name() +
                                   "': the popup lists no confirm button");
        return;
    }
    _refPopup->Buttons().front()->AddClick([self] {
        if (!self)
            return;
        self->OnConfirm();
        if (self->_refPopup)
            self->_refPopup->Hide();
    });
}

void RatePopup::OnClickStar(int32_t star) {
    _star = star;
    for (size_t i = 0; i < starObjects.size(); ++i) {
        if (starObjects[i])
            starObjects[i]->SetActive(static_cast<int64_t>(i) <= star);
    }
}

void RatePopup::OnConfirm() {
    GetEngine().GetServices().Resolve<AnalyticHelper>().RateGameEvent(_star);
    if (_star < STORE_FROM_STAR) {
        platform::Log::Info("~~~~~~~~~~~~~");
        return;
    }
    GameSingleton::Instance().NativeBridge().OpenRatePopup();
}
