#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/GameDataController.h"
#include "data/GunConfig.h"
#include "gun/GunController.h"
#include "platform/assets/Templates.h"
#include "platform/audio/NullSoundPlayer.h"
#include "platform/engine/ObjectPool.h"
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
        java->SetBoolAnswer("IsOnline", true);
        java->SetBoolAnswer("IsInterAdsAvailable", true);
        javaClass = std::move(recording);
        MakeEngine(GUNSIM_ASSETS_DIR, screenWidth, screenHeight);
        Start();
        Frames(2);
    }

    // A gun of the shipped catalogue, changed as asked and kept by the fixture.
    const GunConfig& MakeGun(int32_t shippedId, int32_t enegy, float fireRate) {
        const GunConfig* shipped = Service<GameDataController>().FindGun(shippedId);
        EXPECT_NE(shipped, nullptr) << shippedId;
        configs.push_back(std::make_unique<GunConfig>(*shipped));
        configs.back()->enegy = enegy;
        configs.back()->fireRate = fireRate;
        return *configs.back();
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

    // The shots heard: the plays of the gun's shot variations, or of its whole sound when it has
    // none. The sounds around the shots (dry click, reload, chambering) are not counted.
    int64_t ShotPlays(const GunConfig& gun) {
        if (gun.sounds.shotVariations.empty())
            return Plays(gun.soundEffect);
        int64_t plays = 0;
        for (const platform::AudioClip& variation : gun.sounds.shotVariations)
            plays += Sound().PlayCount(variation);
        return plays;
    }
    int64_t Plays(const platform::AudioClip* clip) { return clip ? Sound().PlayCount(*clip) : 0; }

    int CallCount(std::string_view method) const {
        int count = 0;
        for (const auto& call : java->Calls())
            count += call.method == method ? 1 : 0;
        return count;
    }

    int screenWidth = 1080;
    int screenHeight = 1920;
    RecordingJavaClass* java = nullptr;
    // Every gun made, kept for as long as the screen may hold it.
    std::vector<std::unique_ptr<GunConfig>> configs;
};

#include "ads/AdsHelper.h"
#include "core/GameConstants.h"
#include "gun/GunViewController.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/ui/UIPopup.h"
#include "platform/ui/UIView.h"
#include "popups/KeepCurrent.h"
#include "popups/PopupStacks.h"
#include "views/SimpleViewController.h"

// The gun screen of the whole app, opened for a gun as the grid opens it; the finger presses the
// fire area in the middle of the 1080 x 1920 screen.
class GunScreenFixture : public GunFixture {
protected:
    static constexpr int kSettleFrames = 40;  // longer than any show or hide animation

    // The loading view makes the game view on its way and opens the mode view at its end.
    static constexpr int kLoadingFrames = 6 * 60;

    void StartScreen() {
        StartApp();
        Frames(kLoadingFrames + kSettleFrames);
    }

    GunViewController& Screen() {
        platform::UIView* view =
            Service<SimpleViewController>().GetView(GameConstants::GUN_VIEW_NAME);
        EXPECT_NE(view, nullptr);
        return *view->GetComponent<GunViewController>();
    }

    platform::UIView& View() { return *Screen().GetGameObject().GetComponent<platform::UIView>(); }

    GunViewController& Open(const GunConfig& gun) {
        GunViewController& screen = Screen();
        screen.Init(gun);
        Service<SimpleViewController>().OpenView(GameConstants::GUN_VIEW_NAME);
        Frames(kSettleFrames);
        return screen;
    }

    // The shots heard from the gun on the screen.
    int64_t ShotsOnScreen() { return ShotPlays(*Screen().CurrentConfig()); }

    void Close() {
        View().Hide(platform::Transition::Instant);
        Frames(2);
    }

    void Press() { Pointer(platform::PointerPhase::Down); }
    void Release() { Pointer(platform::PointerPhase::Up); }
    void Pointer(platform::PointerPhase phase) {
        platform::PointerDispatcher::Of(*engine).Handle(phase, {540, 960});
    }

    // Popups on screen by template name, in stacking order.
    std::vector<std::string> StackedPopups() {
        std::vector<std::string> names;
        for (const auto& popup : PopupStacks::GetStack(PopupStacks::NONE_CATEGORY).Popups()) {
            if (popup)
                names.push_back(popup->GetGameObject().Name());
        }
        return names;
    }

    template <class T>
    T* TopPopup() {
        const auto& popups = PopupStacks::GetStack(PopupStacks::NONE_CATEGORY).Popups();
        return popups.empty() || !popups.back() ? nullptr
                                                : popups.back()->GetGameObject().GetComponent<T>();
    }
};
