#include "core/GameSingleton.h"

#include <cassert>

#include "ads/AdsHelper.h"
#include "analytics/AnalyticHelper.h"
#include "bridge/BridgeSettings.h"
#include "core/GameConstants.h"
#include "data/GameDataController.h"
#include "notifications/AndroidNotificationHelper.h"
#include "platform/Log.h"
#include "platform/MessageHub.h"
#include "platform/SaveStore.h"
#include "platform/Services.h"
#include "views/SimpleViewController.h"

using platform::EngineLog;

platform::RoutineScheduler& GameSingleton::GameTiming() const {
    assert(timing && "the first scene sets the root's routine scheduler");
    return *timing;
}

IVornBridge& GameSingleton::NativeBridge() const {
    assert(_nativeBridge && "the root creates the native bridge when it comes alive");
    return *_nativeBridge;
}

void GameSingleton::OnSingletonCreated() {
    InitServices();
    platform::Engine& engine = GetEngine();
    _screenSizeCache = {engine.ScreenWidth(), engine.ScreenHeight()};
    _screenRatioCache =
        static_cast<float>(engine.ScreenWidth()) / static_cast<float>(engine.ScreenHeight());
}

// The order is binding: the hub comes before every service that subscribes in its
// construction, and each service is registered only once it is fully built.
void GameSingleton::InitServices() {
    platform::Log::SetSwitches(GameConstants::SHOW_LOG, GameConstants::SHOW_LOG,
                               GameConstants::SHOW_LOG);
    EngineLog::Write("Hahahha InitServices 11111111");
    platform::Engine& engine = GetEngine();
    platform::Services& services = engine.GetServices();
    platform::Services& backends = engine.GetBackends();
    auto& store = backends.Resolve<platform::SaveStore>();
    _nativeBridge = BridgeSettings::CreateAppBridge(backends);
    services.Register<platform::IMessageHub>(std::make_unique<platform::MessageHub>());
    services.Register<AnalyticHelper>(std::make_unique<AnalyticHelper>(*_nativeBridge));
    services.Register<GameDataController>(
        std::make_unique<GameDataController>(services, engine.GetResources(), store));
    services.Register<SimpleViewController>(std::make_unique<SimpleViewController>(engine));
    services.Register<AdsHelper>(std::make_unique<AdsHelper>(engine, *_nativeBridge));
    services.Register<AndroidNotificationHelper>(std::make_unique<AndroidNotificationHelper>(
        store, backends.Resolve<platform::NotificationService>(),
        backends.Resolve<platform::Localization>(), backends.Resolve<platform::LocalClock>()));
    EngineLog::Write("Hahahha InitServices");
}
