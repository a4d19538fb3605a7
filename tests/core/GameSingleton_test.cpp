#include "core/GameSingleton.h"

#include <gtest/gtest.h>

#include "data/GameDataController.h"
#include "notifications/AndroidNotificationHelper.h"
#include "support/AppFixture.h"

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

}  // namespace
