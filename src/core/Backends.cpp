#include "core/Backends.h"

#include "platform/Engine.h"
#include "platform/FileNotificationService.h"
#include "platform/LocalClock.h"
#include "platform/Localization.h"
#include "platform/SaveStore.h"

void RegisterBackends(platform::Engine& engine, BackendOptions options) {
    platform::Services& backends = engine.GetBackends();
    auto& store = backends.Register<platform::SaveStore>(
        std::make_unique<platform::SaveStore>(options.dataDir));
    if (!options.localClock)
        options.localClock = std::make_unique<platform::SystemLocalClock>();
    auto& clock = backends.Register<platform::LocalClock>(std::move(options.localClock));
    auto& localization = backends.Register<platform::Localization>(
        platform::Localization::LoadFolder(engine.GetResources().Root() / "Localization"));
    if (!options.language.empty())
        localization.SetCurrentLanguage(options.language);
    backends.Register<platform::NotificationService>(
        std::make_unique<platform::FileNotificationService>(store, clock));
}
