#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/ui/UIPopup.h"

class IBehaviourOnShow;

// The popups of one category in stacking order, the last one on top. A popup leaves the list
// when it starts to hide; a removal from the middle swaps the last entry into the freed place.
class PopupStack {
public:
    // Gives the popup the sorting order above those listed (counted before the strategy hides
    // anything) and lets the strategy show it.
    void ShowPopup(platform::UIPopup& newPopup, const IBehaviourOnShow& actionOnShow,
                   int32_t baseSortingOrder);
    bool IsStackEmpty() const { return _popups.empty(); }
    // Closes the top popup; a back press leaves a popup that does not hide on the back button.
    void HidePopupOnTop(bool isBackPressed);
    // Takes the popup out and hides it; one that is not listed is left alone.
    void HidePopup(platform::UIPopup& popup);
    // Takes the popup out without hiding it.
    void Remove(platform::UIPopup& popup);
    // Closes every popup from the top down, stopping at one that no longer exists.
    void HideAll();

    size_t Count() const { return _popups.size(); }
    const std::vector<platform::Ref<platform::UIPopup>>& Popups() const { return _popups; }

private:
    // The position of the popup searching from the top down, or Count() when it is not listed.
    size_t Find(const platform::UIPopup& popup) const;

    std::vector<platform::Ref<platform::UIPopup>> _popups;
};
