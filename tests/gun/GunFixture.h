#pragma once

#include <memory>
#include <string>

#include "data/GameDataController.h"
#include "data/GunConfig.h"
#include "gun/GunController.h"
#include "platform/NullSoundPlayer.h"
#include "platform/ObjectPool.h"
#include "platform/Templates.h"
#include "support/AppFixture.h"
#include "support/RecordingJavaClass.h"

// The whole app over a recording Java layer, with guns spawned from their shipped templates. A
// gun's record is a copy of a shipped one with the charge and rate a test needs, so the shipped
// pictures, sounds and effects come with it.
class GunFixture : public AppFixture {
protected:
    static constexpr double kTick = 0.05;

    void StartApp() {
        auto recording = std::make_unique<RecordingJavaClass>();
        java = recording.get();
        javaClass = std::move(recording);
        MakeEngine();
        Start();
        Frames(2);
    }

    // A gun of the shipped catalogue, changed as asked and kept by the fixture.
    const GunConfig& MakeGun(int32_t shippedId, int32_t enegy, float fireRate) {
        const GunConfig* shipped = Service<GameDataController>().FindGun(shippedId);
        EXPECT_NE(shipped, nullptr) << shippedId;
        config = std::make_unique<GunConfig>(*shipped);
        config->enegy = enegy;
        config->fireRate = fireRate;
        return *config;
    }

    // Spawns the gun's template as the gun screen does and sets it up, with a clear rate limit.
    // Two frames run: the first activation, then the tick routine's first step, after which
    // every Tick is one tick of the routine.
    GunController& SpawnGun(const GunConfig& gun) {
        const platform::Prefab* prefab = engine->GetTemplates().Find(gun.TemplatePath()).Value();
        platform::GameObject* object = engine->GetPool().Spawn(*prefab, nullptr);
        EXPECT_NE(object, nullptr);
        auto* controller = object->GetComponent<GunController>();
        controller->Init(gun);
        controller->ReFillEnergy();
        Frames(2);
        return *controller;
    }

    // One frame that is one tick of the gun's 20 Hz routine.
    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i)
            engine->Tick(kTick);
    }

    platform::NullSoundPlayer& Sound() {
        return dynamic_cast<platform::NullSoundPlayer&>(
            engine->GetBackends().Resolve<platform::SoundPlayer>());
    }

    int CallCount(std::string_view method) const {
        int count = 0;
        for (const auto& call : java->Calls())
            count += call.method == method ? 1 : 0;
        return count;
    }

    RecordingJavaClass* java = nullptr;
    std::unique_ptr<GunConfig> config;
};
