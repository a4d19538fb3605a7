/*
 * Starts the app on its loading view alone and follows the launch: how the bar climbs, which views
 * exist at each stage, what is logged, and when the mode view takes over. Each test calls Launch,
 * which leaves the clock just after the loading view's first activation, and RunTo then steps
 * whole frames to a chosen time. Two tests call Stop and Launch again to see what a second start
 * keeps from the first.
 */
#include "views/FirstLoadingView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "data/GameDataController.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/text/Text.h"
#include "platform/ui/Progressor.h"
#include "platform/ui/UIView.h"
#include "views/ScreensFixture.h"

namespace {

// The app from its first frame, on a recording Java layer; the loading view is the only screen.
class FirstLoadingViewTest : public ScreensFixture {
protected:
    // The pointer in java is taken before the move, since javaClass owns the recorder from then
    // on. The loading view is looked up only after a frame has run, once it is active.
    void Launch() {
        auto recording = std::make_unique<RecordingJavaClass>();
        java = recording.get();
        java->SetBoolAnswer("IsOnline", true);
        javaClass = std::move(recording);
        MakeEngine();
        Start();
        Frames();  // the loading view's first activation
        platform::GameObject* object = engine->FindActiveObject("FirstLoadingView");
        ASSERT_NE(object, nullptr);
        _loading = object->GetComponent<FirstLoadingView>();
    }

    // Runs until the app's clock reads the given time.
    void RunTo(double seconds) {
        // Adding up frame times can leave the clock a hair below the target; the margin counts
        // that as reached and avoids one frame too many.
        while (engine->Time() + 1e-9 < seconds)
            Frames();
    }

    FirstLoadingView& Loading() { return *_loading; }
    float Bar() { return Loading().loadingProgressor->Value(); }
    bool Made(std::string_view name) { return Views().GetView(name) != nullptr; }
    int Calls(std::string_view method) {
        int count = 0;
        for (const auto& call : java->Calls())
            count += call.method == method;
        return count;
    }

    FirstLoadingView* _loading = nullptr;
};

TEST_F(FirstLoadingViewTest, TheBarFillsInFourStepsMakingTheViewsOnTheWay) {
    Launch();
    struct Step {
        double at;
        float bar;
        bool mode, grid, game;
    };
    // The routine takes its first step one frame after the first activation.
    const double start = engine->Time() + 1.0 / 60;
    // Times count from the routine's first step, so at 2.8 s the grid has been made and the gun
    // view has not.
    const Step steps[] = {
        {start + 1.0, 0.19f, true, false, false},
        {start + 2.8, 0.39f, true, true, false},
        {start + 5.5, 0.59f, true, true, true},
    };
    for (const Step& step : steps) {
        RunTo(step.at);
        EXPECT_NEAR(Bar(), step.bar, 1e-4) << "at " << step.at;
        EXPECT_EQ(Made(GameConstants::SELECT_MODE_VIEW_NAME), step.mode) << "at " << step.at;
        EXPECT_EQ(Made(GameConstants::SELECT_GUN_VIEW_NAME), step.grid) << "at " << step.at;
        EXPECT_EQ(Made(GameConstants::GUN_VIEW_NAME), step.game) << "at " << step.at;
    }
    EXPECT_TRUE(Views().CurrentViewName().empty()) << "the mode view waits for the full bar";
    // Three frames past 5.7 s the two screens overlap: the mode view is already current while the
    // loading view is still hiding. By 6.5 s the hide is over.
    RunTo(start + 5.7 + 0.05);
    EXPECT_EQ(Views().CurrentViewName(), "SelectModeView");
    platform::UIView* loading = Loading().GetComponent<platform::UIView>();
    EXPECT_EQ(loading->Visibility(), platform::VisibilityState::IsHiding);
    RunTo(start + 6.5);
    EXPECT_NEAR(Bar(), 1.0f, 1e-4);
    EXPECT_TRUE(loading->IsHidden());
    EXPECT_TRUE(View(GameConstants::SELECT_MODE_VIEW_NAME).IsVisible());
    EXPECT_TRUE(View(GameConstants::SELECT_GUN_VIEW_NAME).IsHidden());
    EXPECT_TRUE(View(GameConstants::GUN_VIEW_NAME).IsHidden());
}

TEST_F(FirstLoadingViewTest, TheBarReadsTheLocalizedWordAndThePercentage) {
    Launch();
    RunTo(2.5);
    const auto* label = Loading()
                            .GetGameObject()
                            .FindPath("loadingProgressor/label")
                            ->GetComponent<platform::Text>();
    EXPECT_EQ(label->GetText(), "Loading... 39%");
}

TEST_F(FirstLoadingViewTest, OnlyTheFirstLaunchLogsTheFirstOpening) {
    Launch();
    EXPECT_EQ(Events("open_scene"), std::vector<std::string>{R"({"name":"FirstView"})"});
    EXPECT_EQ(Events("first_loading_complete").size(), 1u);
    EXPECT_EQ(Calls("ShowBanner"), 1);
    Stop();

    // This launch has a new recorder holding only its own calls, so the banner count is 1 again
    // and the first launch's event cannot show up here.
    Launch();
    EXPECT_EQ(Events("open_scene"), std::vector<std::string>{R"({"name":"FirstView"})"});
    EXPECT_TRUE(Events("first_loading_complete").empty());
    EXPECT_EQ(Calls("ShowBanner"), 1);
}

TEST_F(FirstLoadingViewTest, TheSavedSoundSettingMutesFromTheLoadingViewOn) {
    Launch();
    EXPECT_FALSE(engine->GetBackends().Resolve<platform::SoundPlayer>().IsMuted());
    // Stop and Launch build a new engine, so the mute seen below has to come from the saved
    // setting.
    Service<GameDataController>().OnSoundChange(false);
    Stop();
    Launch();
    EXPECT_TRUE(engine->GetBackends().Resolve<platform::SoundPlayer>().IsMuted());
}

}  // namespace
