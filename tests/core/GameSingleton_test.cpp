#include "core/GameSingleton.h"

#include <gtest/gtest.h>

#include "data/GameDataController.h"
#include "notifications/AndroidNotificationHelper.h"
#include "support/AppFixture.h"
#include "views/ScaleBaseOnScreenRatio.h"

namespace {

class GameSingletonTest : public AppFixture {
protected:
    // The hub, analytics, the player data, the view controller, ads and the notifications.
    static constexpr size_t kServices = 6;
};

TEST_F(GameSingletonTest, StartUpRegistersTheServicesInOrderAndLogsBothLines) {
    GameSingleton& root = Start();
    EXPECT_EQ(&GameSingleton::Instance(), &root);
    EXPECT_EQ(engine->GetServices().Count(), kServices);
    EXPECT_NE(engine->GetServices().TryResolve<AndroidNotificationHelper>(), nullptr);
    GameDataController& first = Service<GameDataController>();
    EXPECT_EQ(&Service<GameDataController>(), &first);
    const auto lines = log.Lines();
    const auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    EXPECT_LT(at("Hahahha InitServices 11111111"), at("LoadLocalData -1"));
    EXPECT_LT(at("LoadLocalData 3"), at("Hahahha InitServices"));
    EXPECT_LT(at("Hahahha InitServices"), static_cast<long>(lines.size()));
    EXPECT_EQ(&root.GameTiming(), &engine->GetRoutines());
}

TEST_F(GameSingletonTest, ASecondRootIsDestroyedAndRegistersNothing) {
    GameSingleton& root = Start();
    engine->LoadScene();
    EXPECT_EQ(&GameSingleton::Instance(), &root) << "the root survives the scene load";
    log.Clear();
    platform::Ref<platform::GameObject> second(&CreateFirstScene(*engine).GetGameObject());
    EXPECT_EQ(engine->GetServices().Count(), kServices);
    EXPECT_FALSE(log.Contains("Hahahha InitServices"));
    Frames();
    EXPECT_FALSE(second);
    EXPECT_EQ(&GameSingleton::Instance(), &root);
}

TEST_F(GameSingletonTest, CachesTheScreenSizeAndRatio) {
    MakeEngine(GUNSIM_ASSETS_DIR, 1080, 2340);
    GameSingleton& root = Start();
    engine->SetScreenSize(720, 1280);
    EXPECT_EQ(root.ScreenWidth(), 1080);
    EXPECT_EQ(root.ScreenHeight(), 2340);
    EXPECT_NEAR(root.ScreenRatio(), 1080.0f / 2340.0f, 1e-6);
}

TEST_F(GameSingletonTest, ScaleFollowsTheScreenAspectBetweenTheTwoDesignedScales) {
    struct Case {
        int width, height;
        float expectedX;
    };
    // scaleAt169 x = 1, scaleAt239 x = 2: the x scale is 1 + t.
    const Case cases[] = {
        {1080, 1920, 1.0f}, {1920, 1080, 1.0f}, {1080, 2400, 1.5714f},
        {1080, 2760, 2.0f}, {1080, 3000, 2.0f}, {1536, 2048, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Stop();
        MakeEngine(GUNSIM_ASSETS_DIR, c.width, c.height);
        Start();
        platform::GameObject& badge = engine->CreateObject("badge");
        badge.SetActive(false);
        auto& scaler = badge.AddComponent<ScaleBaseOnScreenRatio>();
        scaler.scaleAt169 = {1, 1, 1};
        scaler.scaleAt239 = {2, 3, 1};
        badge.SetActive(true);
        EXPECT_NEAR(badge.GetTransform().LocalScale().x, c.expectedX, 1e-3);
        EXPECT_NEAR(badge.GetTransform().LocalScale().y, 1 + (c.expectedX - 1) * 2, 2e-3);
    }
}

TEST_F(GameSingletonTest, AnAllZeroSixteenByNineScaleCountsAsOne) {
    TempDir assets;
    assets.Write("Views/Badge.json", R"({"name": "Badge", "components": [
        {"type": "ScaleBaseOnScreenRatio", "scaleAt169": [0, 0, 0], "scaleAt239": [2, 2, 2]}]})");
    MakeEngine(assets.Path());
    Start();
    auto made = engine->GetTemplates().Instantiate("Views/Badge", nullptr);
    ASSERT_TRUE(made) << made.Error();
    EXPECT_EQ(made.Value()->GetTransform().LocalScale(), (platform::Vec3{1, 1, 1}));
}

}  // namespace
