#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "popups/PopupStack.h"

namespace platform {
class Engine;
}

// The popup stacks of every category and the count of popups on screen, kept per engine (the
// process-wide state of one app). Every call works on the current engine, on the main thread.
//
// A popup counts from the moment it is stacked until it has finished hiding, so a back press
// that arrives during a popup's hide animation still belongs to the popups. The two stack
// notifications are registered once per popup instance: a popup stacked again after it hid (the
// lost-internet popup) is counted once, not once per stacking.
class PopupStacks {
public:
    PopupStacks() = delete;

    // The category every popup of the app is stacked in.
    static constexpr std::string_view NONE_CATEGORY = "None";
    // The base sorting orders of the lost-internet popup and of every other popup.
    static constexpr int32_t LOST_INTERNET_SORTING_ORDER = 3376;
    static constexpr int32_t POPUP_SORTING_ORDER = 3276;

    // The category's stack, made on first use.
    static PopupStack& GetStack(std::string_view categoryName);
    static void AddPopupToStack(platform::UIPopup& popup, const IBehaviourOnShow& behaviourOnShow,
                                int32_t baseSortingOrder, std::string_view categoryName);
    static void HideTopPopupOfStack(std::string_view categoryName);
    static void HidePopupOfStack(platform::UIPopup& popup, std::string_view categoryName);
    static void HideAllPopupOfStack(std::string_view categoryName);
    static void RemovePopupFromStack(platform::UIPopup& popup, std::string_view categoryName);
    // Whether any stacked popup has not yet finished hiding.
    static bool HasPopupBeingShown();
    // The back press of every category, in the order the categories were made: each closes its
    // top popup if that popup hides on the back button.
    static void OnBackPressed();

    // Stacked popups that have not finished hiding.
    static int32_t CurrentActive();
    static std::vector<std::string> CategoryNames();

private:
    class State;
    static State& Of(platform::Engine& engine);
    static State& Current();
};
