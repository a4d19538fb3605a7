#include "views/LoadingSceneController.h"

#include "core/GameSingleton.h"
#include "platform/assets/FieldBinder.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/ui/Progressor.h"
#include "platform/ui/UIView.h"
#include "views/FirstLoadingView.h"

void LoadingSceneController::BindFields(platform::FieldBinder& fields) {
    fields.Bind("firstViewContainer", firstViewContainer);
    fields.Bind("selectModeView", selectModeView);
    fields.Bind("loadingProgressor", loadingProgressor);
}

void LoadingSceneController::OnFirstActivated() {
    (void)GameSingleton::Instance().GameTiming().Start(
        _PlayEffect(platform::Ref<LoadingSceneController>(this)));
    if (firstViewContainer && selectModeView) {
        platform::Ref<platform::UIView> modeView(selectModeView);
        firstViewContainer->HideStarted().Add([modeView] {
            if (modeView)
                modeView->Show();
        });
    }
}

void LoadingSceneController::HideFirstLoading() {
    if (firstViewContainer)
        firstViewContainer->Hide();
}

platform::Routine LoadingSceneController::_PlayEffect(platform::Ref<LoadingSceneController> self) {
    for (size_t step = 0; step < 3; ++step) {
        if (self && self->loadingProgressor)
            self->loadingProgressor->PlayToProgress(FirstLoadingView::kSteps[step]);
        co_await platform::WaitSeconds{FirstLoadingView::kWaits[step]};
    }
    if (!self)
        co_return;
    if (self->loadingProgressor)
        self->loadingProgressor->PlayToProgress(FirstLoadingView::kSteps[3]);
    self->HideFirstLoading();
}
