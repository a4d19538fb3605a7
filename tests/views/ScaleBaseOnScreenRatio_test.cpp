#include "views/ScaleBaseOnScreenRatio.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/assets/Templates.h"
#include "platform/engine/Engine.h"
#include "support/AppFixture.h"

namespace {

TEST(ScaleBaseOnScreenRatioTest, ScaleFollowsTheScreenAspectBetweenTheTwoDesignedScales) {
    struct Case {
        int width, height;
        // How far the scale has gone from the 16:9 one toward the 23:9 one.
        float t;
    };
    const Case cases[] = {
        {1080, 1920, 0.0f}, {1920, 1080, 0.0f}, {1080, 2400, 0.5714f},
        {1080, 2760, 1.0f}, {1080, 3000, 1.0f}, {1536, 2048, 0.0f},
    };
    platform::Engine engine;
    platform::GameObject& badge = engine.CreateObject("badge");
    // Never enabled, so the ratio each case hands in is the only one the scaler sees.
    badge.SetActive(false);
    auto& scaler = badge.AddComponent<ScaleBaseOnScreenRatio>();
    scaler.scaleAt169 = {1, 2, 1};
    scaler.scaleAt239 = {2, 4, 0.5f};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        badge.GetTransform().SetLocalScale({0, 0, 0});
        scaler.ScaleForScreenRatio(static_cast<float>(c.width) / static_cast<float>(c.height));
        const platform::Vec3 scale = badge.GetTransform().LocalScale();
        EXPECT_NEAR(scale.x, 1 + c.t, 1e-3);
        EXPECT_NEAR(scale.y, 2 + 2 * c.t, 2e-3);
        EXPECT_NEAR(scale.z, 1 - 0.5f * c.t, 1e-3);
    }
}

class ScaleBaseOnScreenRatioAppTest : public AppFixture {};

// A template's scaler, enabled as it is made, takes the aspect the app's root cached: at
// 1080x2400 it goes 0.5714 of the way from the 16:9 scale, which counts as one when all zero.
TEST_F(ScaleBaseOnScreenRatioAppTest, ATemplatesScalerTakesTheRootsAspectAndAnAllZeroScaleAsOne) {
    TempDir assets;
    assets.Write("Views/Badge.json", R"({"name": "Badge", "components": [
        {"type": "ScaleBaseOnScreenRatio", "scaleAt169": [0, 0, 0], "scaleAt239": [2, 2, 2]}]})");
    MakeEngine(assets.Path(), 1080, 2400);
    Start();
    auto made = engine->GetTemplates().Instantiate("Views/Badge", nullptr);
    ASSERT_TRUE(made) << made.Error();
    const platform::Vec3 scale = made.Value()->GetTransform().LocalScale();
    EXPECT_NEAR(scale.x, 1.5714f, 1e-3);
    EXPECT_NEAR(scale.y, 1.5714f, 1e-3);
    EXPECT_NEAR(scale.z, 1.5714f, 1e-3);
}

}  // namespace
