/*
 * Checks a popup's life from its JSON template to its own destruction. The fixture writes
 * templates to a temporary folder that serves as the engine's asset root, and GetPopup builds
 * instances from them under a shared popup canvas. Tests then show and hide the popup and run
 * frames by hand, because taking the sorting order, finishing a hide and being destroyed happen
 * over later frames.
 */
#include "platform/ui/UIPopup.h"

#include <gtest/gtest.h>

#include "platform/render/Canvas.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UITestScene.h"
#include "platform/ui/ViewComponents.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace platform {
namespace {

class UIPopupTest : public ::testing::Test {
protected:
    UIPopupTest() {
        // Templates name their components by type, so the view types are registered before a popup
        // is built from one.
        RegisterViewComponents(scene.engine.GetComponentRegistry());
        // The root stretches over the popup canvas and the panel sits in the middle, which puts
        // the close button's centre at canvas point (150, -100), where a later test taps. The
        // root's name differs from the file's, so the naming test can tell which one is used.
        assets.Write("Popups/InfoPopup.json", R"({
            "name": "Root", "rect": {"stretch": true},
            "components": [{"type": "UIPopup", "closeButton": "Panel/closeButton"}],
            "children": [{"name": "Panel", "rect": {"sizeDelta": [600, 400]},
                          "components": [{"type": "Image"}],
                          "children": [
                {"name": "okButton", "rect": {"anchoredPosition": [-150, -100], "sizeDelta": [200, 100]},
                 "components": [{"type": "Image"}, {"type": "UIButton"}]},
                {"name": "closeButton", "rect": {"anchoredPosition": [150, -100], "sizeDelta": [200, 100]},
                 "components": [{"type": "Image"}, {"type": "UIButton"}]}]}]
        })");
        // Two ways to fail after the file is found: a component type nobody registered, and a
        // valid object that lacks a UIPopup.
        assets.Write("Popups/Broken.json",
                     R"({"name": "Broken", "components": [{"type": "Nope"}]})");
        assets.Write("Popups/NoPopup.json", R"({"name": "NoPopup"})");
    }

    // Must be declared before the scene, whose initialiser reads its path. It is also destroyed
    // after the scene, so the folder outlasts the engine using it.
    TempDir assets;
    UITestScene scene{assets.Path()};
};

TEST_F(UIPopupTest, EachGetIsAFreshInstanceOnThePopupCanvasNamedAfterItsTemplate) {
    UIPopup* first = UIPopup::GetPopup(scene.engine, "InfoPopup");
    UIPopup* second = UIPopup::GetPopup(scene.engine, "InfoPopup");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetGameObject().Name(), "InfoPopup");
    GameObject* canvas = first->GetGameObject().Parent();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->Name(), UIPopup::kPopupCanvasName);
    EXPECT_EQ(second->GetGameObject().Parent(), canvas);
    ASSERT_NE(canvas->GetComponent<Canvas>(), nullptr);
    EXPECT_FALSE(first->hideOnBackButton) << "default";
    EXPECT_TRUE(first->overrideSorting) << "default";
}

TEST_F(UIPopupTest, ButtonsDefaultToEveryButtonInSceneOrder) {
    UIPopup* popup = UIPopup::GetPopup(scene.engine, "InfoPopup");
    ASSERT_NE(popup, nullptr);
    // The template lists no buttons for the popup, only a closeButton. The default list still
    // finds both, though they sit one level down inside the panel.
    ASSERT_EQ(popup->Buttons().size(), 2u);
    EXPECT_EQ(popup->Buttons()[0]->GetGameObject().Name(), "okButton");
    EXPECT_EQ(popup->Buttons()[1]->GetGameObject().Name(), "closeButton");
}

TEST_F(UIPopupTest, BadTemplatesGiveNoneAndSayWhy) {
    LogCapture log;
    EXPECT_EQ(UIPopup::GetPopup(scene.engine, "Broken"), nullptr);
    EXPECT_EQ(UIPopup::GetPopup(scene.engine, "NoPopup"), nullptr);
    EXPECT_EQ(UIPopup::GetPopup(scene.engine, "Missing"), nullptr);
    EXPECT_TRUE(log.Contains("popup Broken: "));
    EXPECT_TRUE(log.Contains("popup NoPopup: the template has no UIPopup"));
    EXPECT_TRUE(log.Contains("popup Missing: "));
}

TEST_F(UIPopupTest, SortingOrderIsTakenThreeFramesAfterTheShowStarts) {
    UIPopup* popup = UIPopup::GetPopup(scene.engine, "InfoPopup");
    ASSERT_NE(popup, nullptr);
    popup->SetCustomSortingOrder(3277);
    popup->Show();
    const Canvas& canvas = popup->GetCanvas();
    // Frames 1 and 2 must leave the canvas alone; the third turns the override on and applies the
    // custom order.
    for (int frame = 1; frame <= 2; ++frame) {
        scene.Tick();
        EXPECT_FALSE(canvas.overrideSorting) << "frame " << frame;
    }
    scene.Tick();
    EXPECT_TRUE(canvas.overrideSorting);
    EXPECT_EQ(canvas.sortingOrder, 3277);
}

TEST_F(UIPopupTest, AShownPopupNeedsFramesOnlyUntilItHasTakenItsSortingOrder) {
    UIPopup* popup = UIPopup::GetPopup(scene.engine, "InfoPopup");
    ASSERT_NE(popup, nullptr);
    popup->Show(Transition::Instant);
    for (int frame = 1; frame <= 3; ++frame) {
        // The popup asks for a frame at once while its sorting order is pending. After that a
        // still popup lets the engine sleep until woken, so an open popup costs no frames. Hiding
        // asks for one again, as the destruction still has to run.
        EXPECT_TRUE(scene.engine.NextFrameDue().IsAtOnce()) << "before frame " << frame;
        scene.Tick();
    }
    ASSERT_TRUE(popup->GetCanvas().overrideSorting);
    scene.Tick();
    EXPECT_TRUE(scene.engine.NextFrameDue().IsWhenWoken()) << "a still popup";
    popup->Hide(Transition::Instant);
    EXPECT_TRUE(scene.engine.NextFrameDue().IsAtOnce()) << "its destruction";
}

TEST_F(UIPopupTest, WithoutOverrideSortingTheCanvasIsLeftAlone) {
    UIPopup* popup = UIPopup::GetPopup(scene.engine, "InfoPopup");
    ASSERT_NE(popup, nullptr);
    popup->overrideSorting = false;
    popup->SetCustomSortingOrder(3277);
    popup->Show();
    // Five frames go past the third, at which the order would have been taken.
    scene.Tick(5);
    EXPECT_FALSE(popup->GetCanvas().overrideSorting);
    EXPECT_EQ(popup->GetCanvas().sortingOrder, 0);
}

TEST_F(UIPopupTest, DestroysItselfAfterItHasFinishedHiding) {
    // The Ref turns false once the popup is destroyed, so it can be tested afterwards, where a
    // plain pointer would dangle.
    Ref<UIPopup> popup = UIPopup::GetPopup(scene.engine, "InfoPopup");
    ASSERT_TRUE(popup);
    popup->Show();
    scene.Seconds(0.5);
    bool hiddenSeenAlive = false;
    // Records whether the popup still exists when its hidden event runs: listeners may use it
    // there, and destruction comes after.
    popup->BecameHidden().Add([&] { hiddenSeenAlive = bool(popup); });
    popup->Hide();
    // At 60 frames a second this is 6 frames, in which the hide is still under way. The next 0.4
    // seconds add 24, enough for it to end and the popup to go.
    scene.Seconds(0.1);
    EXPECT_TRUE(popup) << "still hiding";
    scene.Seconds(0.4);
    EXPECT_TRUE(hiddenSeenAlive);
    EXPECT_FALSE(popup);
}

TEST_F(UIPopupTest, CloseButtonHidesThePopup) {
    Ref<UIPopup> popup = UIPopup::GetPopup(scene.engine, "InfoPopup");
    ASSERT_TRUE(popup);
    popup->Show(Transition::Instant);
    scene.Tick();
    scene.Tap({150, -100});
    // The button starts a hide that takes time, so right after the tap the popup is on its way out
    // but not yet gone.
    EXPECT_EQ(popup->Visibility(), VisibilityState::IsHiding);
}

}  // namespace
}  // namespace platform
