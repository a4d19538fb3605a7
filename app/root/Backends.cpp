#include "root/Backends.h"

#include "bridge/BridgeSettings.h"
#include "bridge/VornConstants.h"
#include "demo/DemoOverlays.h"
#include "platform/assets/Resources.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/desktop/AdsSdkDesktop.h"
#include "platform/desktop/DesktopCameras.h"
#include "platform/desktop/FileNotificationService.h"
#include "platform/desktop/NullUrlOpener.h"
#include "platform/desktop/SyntheticAccelerometer.h"
#include "platform/desktop/UnavailableJavaClass.h"
#include "platform/device/DeepLinks.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/SdlAccelerometer.h"
#include "platform/sdl/SdlTextureDecoder.h"
#include "platform/storage/SaveStore.h"
#include "platform/text/Localization.h"
#include "platform/text/PreferredLanguage.h"
#include "platform/time/LocalClock.h"
#include "root/AppServices.h"
#include "root/LayoutDirection.h"
#include "root/ThisPlatform.h"

namespace {

// Registers the accelerometer the run asks for, where there is one; hands back the synthetic one.
platform::SyntheticAccelerometer* RegisterAccelerometer(platform::Services& backends,
                                                        const std::string& sensor) {
    if (sensor == "synthetic") {
        auto synthetic = std::make_unique<platform::SyntheticAccelerometer>();
        platform::SyntheticAccelerometer* moved = synthetic.get();
        backends.Register<platform::Accelerometer>(std::move(synthetic));
        return moved;
    }
    if (sensor.empty()) {
        if (auto own = platform::SdlAccelerometer::Open())
            backends.Register<platform::Accelerometer>(std::move(own));
    } else if (sensor != "none") {
        platform::EngineLog::Error("unknown sensor \"" + sensor +
                                   "\" (synthetic, none); the run has no accelerometer");
    }
    return nullptr;
}

}  // namespace

RegisteredBackends RegisterBackends(platform::Engine& engine, BackendOptions options) {
    platform::Services& backends = engine.GetBackends();
    auto& store = backends.Register<platform::SaveStore>(
        std::make_unique<platform::SaveStore>(options.dataDir, std::move(options.dataDirSystem)));
    if (!options.localClock)
        options.localClock = std::make_unique<platform::SystemLocalClock>();
    auto& clock = backends.Register<platform::LocalClock>(std::move(options.localClock));
    auto& localization = backends.Register<platform::Localization>(
        platform::Localization::LoadFolder(engine.GetResources().Root() / "Localization"));
    if (!options.language.empty()) {
        localization.SetCurrentLanguage(options.language);
    } else if (const auto system =
                   platform::PickLanguage(options.systemLocales, localization.LanguageCodes())) {
        localization.SetCurrentLanguage(*system);
    }
    backends.Register<LayoutDirection>(std::make_unique<LayoutDirection>(engine, localization));
    auto notifications = std::make_unique<platform::FileNotificationService>(
        store, clock,
        options.readOnly ? platform::DamagedSchedule::Leave : platform::DamagedSchedule::SetAside);
    platform::FileNotificationService& schedule = *notifications;
    backends.Register<platform::NotificationService>(std::move(notifications));

    if (!options.javaClass) {
        options.javaClass =
            std::make_unique<platform::UnavailableJavaClass>(VornConstants::ANDROID_BRIDGE_CLASS);
    }
    backends.Register<platform::JavaClass>(std::move(options.javaClass));
    backends.Register<platform::DeepLinks>(
        std::make_unique<platform::DeepLinks>(std::move(options.url)));
    backends.Register<DemoCards>(std::make_unique<DemoOverlays>(engine));
    auto settings = std::make_unique<BridgeSettings>();
    settings->trace = options.traceBridge;
    settings->webBridge = std::move(options.webBridge);
    if (!options.bridge.empty()) {
        settings->kind = BridgeSettings::ParseKind(options.bridge);
        if (!settings->kind) {
            platform::EngineLog::Error(
                "unknown bridge \"" + options.bridge +
                "\" (editor, demo, android, web); the default bridge is used");
        }
    }
    backends.Register<BridgeSettings>(std::move(settings));
    if (!options.soundPlayer)
        options.soundPlayer = OpenSoundOutput(engine, options.audioOut);
    options.soundPlayer->SetTrace(options.traceSound);
    backends.Register<platform::SoundPlayer>(std::move(options.soundPlayer));
    auto ads = std::make_unique<platform::AdsSdkDesktop>(engine.GetRoutines());
    ads->LoadHouseAds(engine.GetResources(), platform::DecodeSpriteTexture);
    ads->SetTranslator([&localization](std::string_view term) -> std::optional<std::string> {
        std::string text = localization.GetTermTranslation(term);
        if (text == term)
            return std::nullopt;  // a term it lacks comes back as itself
        return text;
    });
    backends.Register<platform::AdsSdk>(std::move(ads));
    if (!options.urlOpener)
        options.urlOpener = std::make_unique<platform::NullUrlOpener>();
    backends.Register<platform::UrlOpener>(std::move(options.urlOpener));
    if (!options.cameras)
        options.cameras = platform::CreateCameraDevices(options.camera);
    auto& cameras = backends.Register<platform::CameraDevices>(std::move(options.cameras));
    engine.AddFrameSystem(cameras);
    platform::SyntheticAccelerometer* synthetic = RegisterAccelerometer(backends, options.sensor);
    backends.Register<AppServiceSetup>(std::make_unique<AppServices>(
        options.language.empty() ? LanguageStart::Default : LanguageStart::CommandLine));
    return {.notifications = schedule, .syntheticAccelerometer = synthetic};
}
