#include <gtest/gtest.h>

#include "platform/assets/Templates.h"
#include "platform/text/Text.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UITestScene.h"
#include "platform/ui/UIToggle.h"
#include "platform/ui/UIToggleGroup.h"
#include "platform/ui/UIView.h"
#include "platform/ui/ViewComponents.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace platform {
namespace {

class ViewTemplatesTest : public ::testing::Test {
protected:
    ViewTemplatesTest() { RegisterViewComponents(scene.engine.GetComponentRegistry()); }

    TempDir assets;
    UITestScene scene{assets.Path()};
};

TEST_F(ViewTemplatesTest, ATemplateBuildsAWorkingScreen) {
    assets.Write("Views/Demo.json", R"({
        "name": "DemoView", "rect": {"stretch": true},
        "components": [{"type": "Canvas", "sortingOrder": 2},
                       {"type": "UIView", "startVisible": true, "animationDuration": 0.2}],
        "children": [
            {"name": "title", "rect": {"anchoredPosition": [0, 700], "sizeDelta": [800, 120]},
             "components": [{"type": "Text", "text": "Guns", "fontSize": 64,
                             "alignment": "UpperLeft", "color": [1, 0.8, 0, 1]}]},
            {"name": "fireAera", "rect": {"sizeDelta": [600, 600]},
             "components": [{"type": "Image", "color": [0.2, 0.2, 0.2, 1]},
                            {"type": "UIButton"}]},
            {"name": "languages", "components": [{"type": "UIToggleGroup",
                                                  "oneToggleOnEnforced": true}],
             "children": [
                {"name": "en", "rect": {"anchoredPosition": [-100, -700]},
                 "components": [{"type": "Image"},
                                {"type": "UIToggle", "isOn": true, "group": "languages"}]},
                {"name": "ar", "rect": {"anchoredPosition": [100, -700]},
                 "components": [{"type": "Image"},
                                {"type": "UIToggle", "group": "languages"}]}]}]
    })");
    auto made = scene.engine.GetTemplates().Instantiate("Views/Demo", nullptr);
    ASSERT_TRUE(made) << made.Error();
    GameObject& root = *made.Value();
    scene.Tick();
    auto* view = root.GetComponent<UIView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Visibility(), VisibilityState::Visible);
    auto* title = root.FindPath("title")->GetComponent<Text>();
    EXPECT_EQ(title->alignment, TextAlignment::UpperLeft);
    EXPECT_FLOAT_EQ(title->fontSize, 64);

    int presses = 0;
    root.FindPath("fireAera")->GetComponent<UIButton>()->AddPointerDown([&] { ++presses; });
    scene.Tap({0, 0});
    EXPECT_EQ(presses, 1);

    auto* en = root.FindPath("languages/en")->GetComponent<UIToggle>();
    auto* ar = root.FindPath("languages/ar")->GetComponent<UIToggle>();
    scene.Tap({100, -700});
    EXPECT_TRUE(ar->IsOn());
    EXPECT_FALSE(en->IsOn());
    scene.Tap({100, -700});
    EXPECT_TRUE(ar->IsOn()) << "the group is enforced";
}

TEST_F(ViewTemplatesTest, UnknownAlignmentIsLoggedAndCentred) {
    assets.Write("Views/Bad.json", R"({"name": "Bad", "rect": {},
        "components": [{"type": "Text", "alignment": "Sideways"}]})");
    LogCapture log;
    auto made = scene.engine.GetTemplates().Instantiate("Views/Bad", nullptr);
    ASSERT_TRUE(made) << made.Error();
    EXPECT_EQ(made.Value()->GetComponent<Text>()->alignment, TextAlignment::MiddleCenter);
    EXPECT_TRUE(log.Contains("unknown alignment 'Sideways'"));
}

}  // namespace
}  // namespace platform
