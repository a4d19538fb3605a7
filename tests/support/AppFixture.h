#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameSingleton.h"
#include "platform/audio/NullSoundPlayer.h"
#include "platform/device/JavaClass.h"
#include "platform/engine/Engine.h"
#include "platform/messaging/IMessageHub.h"
#include "platform/storage/SaveStore.h"
#include "platform/time/LocalClock.h"
#include "root/Backends.h"
#include "root/FirstScene.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

// A whole app on virtual time: an engine over the shipped assets (or a test's own), a save
// store in a fresh folder, and the first scene once Start is called.
class AppFixture : public ::testing::Test {
protected:
    // Builds the engine; tests that need their own assets or screen call it with them first.
    void MakeEngine(std::filesystem::path assets = GUNSIM_ASSETS_DIR, int width = 1080,
                    int height = 1920) {
        engine.reset();
        platform::EngineSettings settings;
        settings.assetsRoot = std::move(assets);
        settings.screenWidth = width;
        settings.screenHeight = height;
        engine = std::make_unique<platform::Engine>(settings);
        BackendOptions backends;
        backends.dataDir = dataDir.Path();
        backends.localClock = std::make_unique<platform::FixedLocalClock>(
            platform::LocalTime::Parse("2026-12-23T20:00:00").Value());
        backends.soundPlayer = std::make_unique<platform::NullSoundPlayer>();
        backends.camera = camera;
        backends.sensor = sensor;
        backends.javaClass = std::move(javaClass);
        backends.language = language;
        backends.systemLocales = systemLocales;
        RegisterBackends(*engine, std::move(backends));
    }

    GameSingleton& Start() {
        if (!engine)
            MakeEngine();
        return CreateFirstScene(*engine);
    }

    // Ends the app as the process would, with every save on disk.
    void Stop() {
        if (!engine)
            return;
        if (auto* hub = engine->GetServices().TryResolve<platform::IMessageHub>())
            hub->Flush();
        Store().Flush();
        engine.reset();
    }

    void TearDown() override { Stop(); }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i)
            engine->Tick(1.0 / 60);
    }

    platform::SaveStore& Store() { return engine->GetBackends().Resolve<platform::SaveStore>(); }
    template <class T>
    T& Service() {
        return engine->GetServices().Resolve<T>();
    }

    // The command line's language and the system's locales the next engine gets.
    std::string language;
    std::vector<std::string> systemLocales;
    // The camera backend the next engine gets.
    std::string camera = "synthetic";
    // The accelerometer the next engine gets: none, so that no test depends on the machine's.
    std::string sensor = "none";
    // The Java layer the next engine gets (the app then talks to it through an AndroidBridge);
    // none gives the stand-alone bridge.
    std::unique_ptr<platform::JavaClass> javaClass;
    LogCapture log;
    TempDir dataDir;
    std::unique_ptr<platform::Engine> engine;
};
