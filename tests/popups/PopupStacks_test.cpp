/*
 * Exercises the static PopupStacks calls on a bare engine: popups are built in code, stacked with
 * one of three strategies, and time is then moved by hand in sixtieths of a second. The checks
 * read three things that change at different moments: the list of popups, each popup's visibility
 * and the count of popups still up. A popup leaves the list when its hide starts but counts until
 * the hide has ended, so the number of frames between a call and a check matters. The stacks are
 * reached through static calls, so a test that loops over cases has to empty them before its next
 * case.
 */
#include "popups/PopupStacks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/Canvas.h"
#include "popups/CustomUIPopup.h"
#include "popups/HideCurrent.h"
#include "popups/KeepCurrent.h"
#include "popups/RemoveCurrent.h"

namespace {

using platform::Ref;
using platform::Transition;
using platform::UIPopup;
using platform::VisibilityState;

enum class Strategy { Keep, Hide, Remove };

// Popups made in code on a bare engine, each half a second (30 frames) to show or hide.
class PopupStacksTest : public ::testing::Test {
protected:
    static constexpr float kAnimation = 0.5f;
    // Half a second at 60 frames a second is 30 ticks. The extra one carries a show or hide past
    // its end, so a check made after this many frames sees the finished state.
    static constexpr int kAnimationFrames = 31;

    UIPopup& MakePopup(const std::string& name, bool hideOnBackButton = true) {
        platform::GameObject& object =
            engine.CreateObject(name, &UIPopup::PopupCanvas(engine), platform::TransformKind::Rect);
        // The object stays inactive until the component has its settings, so whatever the popup
        // does on activation already sees the back-button flag and the duration.
        object.SetActive(false);
        auto& popup = object.AddComponent<CustomUIPopup>();
        popup.hideOnBackButton = hideOnBackButton;
        popup.animationDuration = kAnimation;
        object.SetActive(true);
        return popup;
    }

    // The base is the sorting order before the popup's own place is added: with 3276, the first
    // popup gets 3277 and a second one 3278.
    static void Stack(UIPopup& popup, Strategy strategy, int32_t base = 3276) {
        switch (strategy) {
            case Strategy::Keep:
                PopupStacks::AddPopupToStack(popup, KeepCurrent(), base, "None");
                break;
            case Strategy::Hide:
                PopupStacks::AddPopupToStack(popup, HideCurrent(), base, "None");
                break;
            case Strategy::Remove:
                PopupStacks::AddPopupToStack(popup, RemoveCurrent(), base, "None");
                break;
        }
    }

    // Copies the stack into plain pointers, the popup stacked first at the front, so a test can
    // compare the whole order with one expected vector.
    std::vector<UIPopup*> Listed(std::string_view category = "None") {
        std::vector<UIPopup*> listed;
        for (const Ref<UIPopup>& popup : PopupStacks::GetStack(category).Popups())
            listed.push_back(popup.Get());
        return listed;
    }

    // Engine time moves only here, so a check made straight after Stack or Hide sees the state
    // before the first frame of the animation.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Tick(1.0 / 60);
    }

    // GoogleTest builds a new fixture for each test, so every test starts with an engine of its
    // own.
    platform::Engine engine;
};

// Each case stacks a first popup with Keep and a second with the strategy under test, then follows
// the second one's order from the popup to its canvas. Hide and Remove give the same result as far
// as these checks go: the first popup starts hiding and only the second stays listed.
TEST_F(PopupStacksTest, SortingOrdersAndStrategies) {
    struct Case {
        const char* name;
        Strategy second;
        int32_t secondBase;
        // The base, plus the popups already listed, plus one: 3276 + 1 + 1 = 3278, and 3376 + 1 +
        // 1 = 3378 for the higher base.
        int32_t expectedSecondOrder;
        bool firstStaysListed;
    };
    // The order counts the popups listed before the strategy runs, so a popup that the strategy
    // is about to hide still counts.
    const Case cases[] = {
        {"keep", Strategy::Keep, 3276, 3278, true},
        {"hide", Strategy::Hide, 3276, 3278, false},
        {"remove", Strategy::Remove, 3276, 3278, false},
        {"lost internet above", Strategy::Keep, 3376, 3378, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIPopup& first = MakePopup(std::string(c.name) + " first");
        Stack(first, Strategy::Keep);
        EXPECT_EQ(first.CustomSortingOrder(), 3277);
        UIPopup& second = MakePopup(std::string(c.name) + " second");
        Stack(second, c.second, c.secondBase);
        EXPECT_EQ(second.CustomSortingOrder(), c.expectedSecondOrder);
        if (c.firstStaysListed) {
            EXPECT_EQ(Listed(), (std::vector<UIPopup*>{&first, &second}));
            EXPECT_EQ(first.Visibility(), VisibilityState::IsShowing);
        } else {
            EXPECT_EQ(Listed(), (std::vector<UIPopup*>{&second}))
                << "the hidden popup leaves the list as its hide starts";
            EXPECT_EQ(first.Visibility(), VisibilityState::IsHiding);
        }
        EXPECT_EQ(second.Visibility(), VisibilityState::IsShowing);

        // The canvas takes the order three frames after the show began, not before.
        Frames(2);
        EXPECT_FALSE(second.GetCanvas().overrideSorting);
        Frames(1);
        EXPECT_TRUE(second.GetCanvas().overrideSorting);
        EXPECT_EQ(second.GetCanvas().sortingOrder, c.expectedSecondOrder);

        // Clears the stack for the next case, where a popup still listed would push the first
        // order above 3277. The frames are needed because a popup that is still hiding counts as
        // being shown.
        PopupStacks::HideAllPopupOfStack("None");
        Frames(kAnimationFrames);
        EXPECT_FALSE(PopupStacks::HasPopupBeingShown());
        EXPECT_TRUE(PopupStacks::GetStack("None").IsStackEmpty());
    }
}

// A press acts on the top of the list alone and does not look further down when the top one
// refuses. With both flags true the list goes 2, 1, 0; when only the top one hides on back, the
// second press meets the lower popup, which refuses, and the list stays at 1.
TEST_F(PopupStacksTest, BackClosesOnlyATopPopupThatHidesOnTheBackButton) {
    struct Case {
        bool lowerHidesOnBack;
        bool topHidesOnBack;
        size_t listedAfterFirstBack;
        size_t listedAfterSecondBack;
    };
    const Case cases[] = {
        {true, true, 1, 0},
        {true, false, 2, 2},  // the top one stays, and so does everything under it
        {false, true, 1, 1},
        {false, false, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.lowerHidesOnBack << c.topHidesOnBack);
        UIPopup& lower = MakePopup("lower", c.lowerHidesOnBack);
        UIPopup& top = MakePopup("top", c.topHidesOnBack);
        Stack(lower, Strategy::Keep);
        Stack(top, Strategy::Keep);
        Frames(kAnimationFrames);

        PopupStacks::OnBackPressed();
        EXPECT_EQ(Listed().size(), c.listedAfterFirstBack);
        // The second press comes while the first popup is still hiding.
        Frames(5);
        PopupStacks::OnBackPressed();
        EXPECT_EQ(Listed().size(), c.listedAfterSecondBack);
        // Holds even in the first case, where the list is already empty: both popups are still in
        // their hide animation.
        EXPECT_TRUE(PopupStacks::HasPopupBeingShown());

        Frames(kAnimationFrames);
        // Once the hides have ended, the count and the list agree again: 0, 2, 1 and 2 for the
        // four cases.
        EXPECT_EQ(PopupStacks::CurrentActive(), static_cast<int32_t>(c.listedAfterSecondBack));
        PopupStacks::HideAllPopupOfStack("None");
        Frames(kAnimationFrames);
        // An assertion that ends the test, because a popup left over would spoil the numbers of
        // the cases that follow.
        ASSERT_EQ(PopupStacks::CurrentActive(), 0);
    }
}

TEST_F(PopupStacksTest, APopupCountsUntilItsHideAnimationHasEnded) {
    UIPopup& popup = MakePopup("popup");
    Stack(popup, Strategy::Keep);
    EXPECT_TRUE(PopupStacks::HasPopupBeingShown());
    Frames(kAnimationFrames);
    popup.Hide();
    EXPECT_TRUE(Listed().empty()) << "it leaves the list as its hide starts";
    // 29 frames are about 0.483 seconds, just short of the half second, so the hide is still
    // running. The two frames further down take it past its end.
    Frames(kAnimationFrames - 2);
    EXPECT_EQ(popup.Visibility(), VisibilityState::IsHiding);
    EXPECT_TRUE(PopupStacks::HasPopupBeingShown()) << "a back press now still belongs to it";
    Frames(2);
    EXPECT_FALSE(PopupStacks::HasPopupBeingShown());
}

// HidePopupOfStack works on the popup it is given, wherever that stands in the list, so the lower
// one can go without disturbing the one above it.
TEST_F(PopupStacksTest, HidingTheLowerOfTwoKeepsTheUpperOneListedAndShown) {
    UIPopup& lower = MakePopup("lower");
    UIPopup& upper = MakePopup("upper");
    Stack(lower, Strategy::Keep);
    Stack(upper, Strategy::Keep);
    PopupStacks::HidePopupOfStack(lower, "None");
    EXPECT_EQ(Listed(), std::vector<UIPopup*>{&upper});
    EXPECT_EQ(lower.Visibility(), VisibilityState::IsHiding);
    EXPECT_EQ(upper.Visibility(), VisibilityState::IsShowing);
    // Hiding or removing what is no longer listed changes nothing.
    PopupStacks::HidePopupOfStack(lower, "None");
    PopupStacks::RemovePopupFromStack(lower, "None");
    EXPECT_EQ(Listed(), std::vector<UIPopup*>{&upper});
}

// A popup stacked again after it hid (the lost-internet popup) used to get its two stack
// notifications once more, so that each later hide counted down twice and the count said no
// popup was up while one was.
TEST_F(PopupStacksTest, APopupStackedTwiceIsCountedOnce) {
    UIPopup& other = MakePopup("other");
    UIPopup& again = MakePopup("again");
    Stack(other, Strategy::Keep);
    Stack(again, Strategy::Keep);
    // An instant hide has no animation to wait for, so the count falls from 2 to 1 without a frame
    // passing.
    again.Hide(Transition::Instant);
    EXPECT_EQ(PopupStacks::CurrentActive(), 1);
    Stack(again, Strategy::Keep);
    EXPECT_EQ(PopupStacks::CurrentActive(), 2);
    // One handler on each event after two stackings. With a second pair, the hide below would take
    // the count from 2 to 0 instead of 1.
    EXPECT_EQ(again.HideStarted().Count(), 1u);
    EXPECT_EQ(again.BecameHidden().Count(), 1u);
    again.Hide(Transition::Instant);
    EXPECT_EQ(PopupStacks::CurrentActive(), 1);
    EXPECT_TRUE(PopupStacks::HasPopupBeingShown()) << "the other popup is still up";
    EXPECT_EQ(Listed(), std::vector<UIPopup*>{&other});
}

// The popup is never told to hide, so its destruction alone has to bring the count down, and one
// frame must be enough for that.
TEST_F(PopupStacksTest, APopupDestroyedWithoutHidingStopsCounting) {
    UIPopup& popup = MakePopup("popup");
    Stack(popup, Strategy::Keep);
    engine.Destroy(popup.GetGameObject());
    Frames(1);
    EXPECT_FALSE(PopupStacks::HasPopupBeingShown());
}

// Hiding all works from the top down and ends at the first entry whose popup no longer exists: the
// top one starts to hide, the dead middle entry is dropped, and the bottom one is neither hidden
// nor taken off the list.
TEST_F(PopupStacksTest, HideAllStopsAtAPopupThatIsGone) {
    UIPopup& bottom = MakePopup("bottom");
    UIPopup& middle = MakePopup("middle");
    UIPopup& top = MakePopup("top");
    for (UIPopup* popup : {&bottom, &middle, &top})
        Stack(*popup, Strategy::Keep);
    // Destroyed while still listed: nothing took it out first.
    engine.Destroy(middle.GetGameObject());
    Frames(1);
    PopupStacks::HideAllPopupOfStack("None");
    EXPECT_EQ(top.Visibility(), VisibilityState::IsHiding);
    EXPECT_EQ(bottom.Visibility(), VisibilityState::IsShowing);
    EXPECT_EQ(Listed(), std::vector<UIPopup*>{&bottom}) << "the popups under it stay listed";
}

// The names are chosen so that the order of making differs from the alphabet: a sorted container
// would give "First" before "Second". A single back press reaches the top of both categories, so
// both popups start hiding.
TEST_F(PopupStacksTest, CategoriesAreVisitedInTheOrderTheyWereMade) {
    UIPopup& first = MakePopup("first");
    UIPopup& second = MakePopup("second");
    PopupStacks::AddPopupToStack(first, KeepCurrent(), 3276, "Second");
    PopupStacks::AddPopupToStack(second, KeepCurrent(), 3276, "First");
    EXPECT_EQ(PopupStacks::CategoryNames(), (std::vector<std::string>{"Second", "First"}));
    PopupStacks::OnBackPressed();
    EXPECT_TRUE(PopupStacks::GetStack("Second").IsStackEmpty());
    EXPECT_TRUE(PopupStacks::GetStack("First").IsStackEmpty());
    EXPECT_EQ(first.Visibility(), VisibilityState::IsHiding);
    EXPECT_EQ(second.Visibility(), VisibilityState::IsHiding);
}

}  // namespace
