/*
 * Checks when a button reports down, up and click. The fixture's listeners append a word to one
 * list as they run, so comparing that list checks both which events came and their order. Presses
 * go through the scene's pointer dispatcher, so hit testing is part of what is tested.
 */
#include "platform/ui/UIButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/UITestScene.h"

namespace platform {
namespace {

class UIButtonTest : public ::testing::Test {
protected:
    UIButtonTest()
        : canvas(scene.MakeCanvas("Canvas", 0)),
          button(scene.MakeBox("button", canvas, {0, 0}, {200, 100}).AddComponent<UIButton>()) {
        button.AddPointerDown([this] { events.push_back("down"); });
        button.AddPointerUp([this] { events.push_back("up"); });
        button.AddClick([this] { events.push_back("click"); });
    }

    // Members are initialised in this order whatever the constructor's list says: the canvas is
    // made in the scene and the button on the canvas, so the scene must stay first.
    UITestScene scene;
    GameObject& canvas;
    UIButton& button;
    std::vector<std::string> events;
};

TEST_F(UIButtonTest, PressAndReleaseSemantics) {
    struct Case {
        const char* name;
        Vec2 down;
        Vec2 up;
        std::vector<std::string> events;
    };
    // The button spans x from -100 to 100 and y from -50 to 50, so (100, 50) is exactly its corner
    // and (400, 0) is well outside. A click needs both press and release on it; an up needs only
    // the press.
    const Case cases[] = {
        {"tap on the button", {0, 0}, {10, 10}, {"down", "up", "click"}},
        {"released outside: up without click", {0, 0}, {400, 0}, {"down", "up"}},
        {"pressed outside, released on it: nothing", {400, 0}, {0, 0}, {}},
        {"on the edge counts as on", {100, 50}, {-100, -50}, {"down", "up", "click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        scene.Down(c.down);
        scene.Up(c.up);
        EXPECT_EQ(events, c.events);
        EXPECT_FALSE(button.IsPressed());
    }
}

TEST_F(UIButtonTest, ANotInteractableButtonSwallowsThePress) {
    button.interactable = false;
    scene.Tap({0, 0});
    EXPECT_TRUE(events.empty());
}

TEST_F(UIButtonTest, ButtonDisabledDuringThePressStillGetsItsUpButNoClick) {
    scene.Down({0, 0});
    button.GetGameObject().SetActive(false);
    scene.Up({0, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(UIButtonTest, ALabelOnTheButtonPassesThePressToIt) {
    // The label is a child with its own raycast-target image, so it lies on top at the centre and
    // is hit first. It has no button, and the press goes on to the one on its parent.
    GameObject& label = scene.MakeBox("label", button.GetGameObject(), {0, 0}, {50, 50});
    ASSERT_TRUE(label.GetComponent<Image>()->RaycastTarget());
    scene.Tap({0, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(UIButtonTest, ListenersAddedOrClearedWhileRunningAreSafe) {
    // The handler empties the listener list while it is being run. The new handler must wait for
    // the next tap, which then gives only "later", because the down and up listeners were removed
    // as well.
    button.AddClick([this] {
        button.RemoveAllListeners();
        button.AddClick([this] { events.push_back("later"); });
    });
    scene.Tap({0, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"}));
    events.clear();
    scene.Tap({0, 0});
    EXPECT_EQ(events, std::vector<std::string>{"later"});
}

}  // namespace
}  // namespace platform
