#include "views/FirstLoadingView.h"

#include <string>
#include <string_view>

#include "analytics/AnalyticHelper.h"
#include "core/GameConstants.h"
#include "core/GameSingleton.h"
#include "data/GameDataController.h"
#include "platform/assets/FieldBinder.h"
#include "platform/assets/Templates.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectPool.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/ui/Progressor.h"
#include "platform/ui/UIView.h"
#include "popups/SoundVolume.h"
#include "views/SimpleViewController.h"

namespace {

void OpenModeView() {
    platform::Engine::Current().GetServices().Resolve<SimpleViewController>().OpenView(
        GameConstants::SELECT_MODE_VIEW_NAME);
}

// The views come from the object pool under the main canvas; each registers itself with the view
// controller in its first activation, within a frame.
void CreateView(platform::Engine& engine, platform::GameObject* canvas, std::string_view path) {
    auto prefab = engine.GetTemplates().Find(path);
    if (!prefab) {
        platform::EngineLog::Error("loading: " + prefab.Error());
        return;
    }
    engine.GetPool().Spawn(*prefab.Value(), canvas ? &canvas->GetTransform() : nullptr);
}

void PlayTo(platform::Ref<FirstLoadingView>& self, platform::Progressor* bar, float value) {
    if (self && bar)
        bar->PlayToProgress(value);
}

}  // namespace

void FirstLoadingView::BindFields(platform::FieldBinder& fields) {
    fields.Bind("loadingProgressor", loadingProgressor);
}

void FirstLoadingView::OnFirstActivated() {
    platform::Engine& engine = GetEngine();
    _viewRef = GetComponent<platform::UIView>();
    if (_viewRef)
        _viewRef->HideStarted().Add(&OpenModeView);
    (void)GameSingleton::Instance().GameTiming().Start(
        _PlayEffect(&engine, platform::Ref<FirstLoadingView>(this)));
    auto& data = engine.GetServices().Resolve<GameDataController>();
    if (auto* sound = engine.GetBackends().TryResolve<platform::SoundPlayer>()) {
        sound->SetMute(!data.IsSoundOn());
        sound->SetVolume(SoundVolume::ToLevel(data.GetSoundVolume()));
        platform::Log::Info("Sound volume " +
                            std::to_string(SoundVolume::ToPercent(sound->Volume())));
    }
    if (!GameConstants::ADS_OFF)
        GameSingleton::Instance().NativeBridge().ShowBanner();
    auto& analytics = engine.GetServices().Resolve<AnalyticHelper>();
    analytics.OpenViewEvent(GameConstants::FIRST_VIEW_NAME);
    if (data.GetOpenCount() == 1)
        analytics.FirstOpenEvent();
}

platform::Routine FirstLoadingView::_PlayEffect(platform::Engine* engine,
                                                platform::Ref<FirstLoadingView> self) {
    platform::GameObject* canvas =
        engine->FindWithTag(GameConstants::TAG_UI, GameConstants::TAG_NAME_MAIN);
    if (!canvas)
        platform::EngineLog::Error("loading: no main canvas tagged UI/Main; views go to the root");
    platform::Progressor* bar = self ? self->loadingProgressor : nullptr;
    const std::string_view templates[3] = {GameConstants::TEMPLATE_SELECT_MODE,
                                           GameConstants::TEMPLATE_SELECT_GUN,
                                           GameConstants::TEMPLATE_GAME_VIEW};
    for (size_t step = 0; step < 3; ++step) {
        PlayTo(self, bar, kSteps[step]);
        CreateView(*engine, canvas, templates[step]);
        co_await platform::WaitSeconds{kWaits[step]};
    }
    PlayTo(self, bar, kSteps[3]);
    if (self && self->_viewRef)
        self->_viewRef->Hide();
}
