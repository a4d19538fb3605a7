/*
 * Checks single toggles and groups of them through one shared event list, in which each toggle
 * writes its name with "on" or "off". The order of entries matters, since a group switches the old
 * toggle off before the new one goes on. Toggles are switched both by taps and by SetIsOn, because
 * an enforced group treats the two differently.
 */
#include "platform/ui/UIToggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/UITestScene.h"
#include "platform/ui/UIToggleGroup.h"

namespace platform {
namespace {

class UIToggleTest : public ::testing::Test {
protected:
    UIToggleTest() : canvas(scene.MakeCanvas("Canvas", 0)) {}

    UIToggle& MakeToggle(const std::string& name, float x, bool on = false,
                         UIToggleGroup* group = nullptr) {
        GameObject& object = scene.MakeBox(name, canvas, {x, 0}, {100, 100});
        // The object is off while the state and group are set, so the toggle becomes active with
        // both in place. Listeners come after activation, so the list leaves out whatever
        // activation raises. They copy the name, as they outlive this call.
        object.SetActive(false);
        auto& toggle = object.AddComponent<UIToggle>();
        toggle.isOn = on;
        toggle.group = group;
        object.SetActive(true);
        toggle.AddTurnedOn([this, name] { events.push_back(name + " on"); });
        toggle.AddTurnedOff([this, name] { events.push_back(name + " off"); });
        return toggle;
    }

    UITestScene scene;
    GameObject& canvas;
    std::vector<std::string> events;
};

TEST_F(UIToggleTest, SettingFromCodeRunsHandlersEvenWithoutAChange) {
    UIToggle& toggle = MakeToggle("a", 0, true);
    toggle.SetIsOn(true);
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    toggle.SetIsOn(false);
    EXPECT_EQ(events, (std::vector<std::string>{"a on", "a on", "a off", "a off"}));
}

TEST_F(UIToggleTest, ClickFlipsAndShowsTheMatchingGraphic) {
    UIToggle& toggle = MakeToggle("a", 0);
    GameObject& onGraphic =
        scene.engine.CreateObject("check", &toggle.GetGameObject(), TransformKind::Rect);
    toggle.onGraphic = &onGraphic;
    // The graphic was attached after activation, so this call brings it in line with the off
    // state. It also runs the handler without a change, which is the first "a off" in the list
    // below.
    toggle.SetIsOn(false);
    EXPECT_FALSE(onGraphic.ActiveSelf());
    scene.Tap({0, 0});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(onGraphic.ActiveSelf());
    scene.Tap({0, 0});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(events, (std::vector<std::string>{"a off", "a on", "a off"}));
    scene.Down({0, 0});
    scene.Up({500, 0});
    EXPECT_FALSE(toggle.IsOn()) << "released outside";
}

TEST_F(UIToggleTest, GroupKeepsItsTogglesExclusive) {
    auto& group = canvas.AddComponent<UIToggleGroup>();
    UIToggle& a = MakeToggle("a", -200, true, &group);
    UIToggle& b = MakeToggle("b", 0, false, &group);
    MakeToggle("c", 200, false, &group);
    // Nothing here adds toggles to the group by hand: the group field set in MakeToggle is enough
    // for them to join.
    ASSERT_EQ(group.Count(), 3u);

    // Only a was on, so only a reports going off; c was off already and stays silent.
    b.SetIsOn(true);
    EXPECT_EQ(events, (std::vector<std::string>{"a off", "b on"})) << "others go off first";
    EXPECT_FALSE(a.IsOn());
    events.clear();
    scene.Tap({200, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"b off", "c on"}));
    events.clear();
    scene.Tap({200, 0});
    EXPECT_EQ(events, std::vector<std::string>{"c off"}) << "a free group may go all off";
    EXPECT_EQ(group.FirstOn(), nullptr);
}

TEST_F(UIToggleTest, EnforcedGroupKeepsExactlyOneOn) {
    auto& group = canvas.AddComponent<UIToggleGroup>();
    UIToggle& a = MakeToggle("a", -200, false, &group);
    UIToggle& b = MakeToggle("b", 0, true, &group);
    // With b already on, the rule is met when the mode is set. The list is cleared so that only
    // the taps below count.
    group.SetMode(ToggleGroupMode::OneToggleOnEnforced);
    events.clear();

    scene.Tap({0, 0});
    EXPECT_TRUE(b.IsOn()) << "the user cannot switch the lit toggle off";
    EXPECT_TRUE(events.empty());

    scene.Tap({-200, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"b off", "a on"}));
    events.clear();

    // The toggle switched off is itself the group's first, so it reports off and is lit again at
    // once. A tap on the lit toggle, by contrast, is ignored and reports nothing.
    a.SetIsOn(false);
    EXPECT_EQ(events, (std::vector<std::string>{"a off", "a on"}))
        << "switching the last one off from code lights the group's first toggle";
    EXPECT_TRUE(a.IsOn());
    EXPECT_FALSE(b.IsOn());
}

TEST_F(UIToggleTest, EnforcingAGroupWithNothingOnLightsTheFirst) {
    auto& group = canvas.AddComponent<UIToggleGroup>();
    UIToggle& a = MakeToggle("a", -200, false, &group);
    MakeToggle("b", 0, false, &group);
    // Setting the mode applies the rule at once: a is lit without a tap or a frame, and its
    // handler runs.
    group.SetMode(ToggleGroupMode::OneToggleOnEnforced);
    EXPECT_TRUE(a.IsOn());
    EXPECT_EQ(events, std::vector<std::string>{"a on"});
}

}  // namespace
}  // namespace platform
