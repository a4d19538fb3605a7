#include "popups/PopupStack.h"

#include "core/ListExt.h"
#include "popups/IBehaviourOnShow.h"

using platform::UIPopup;

void PopupStack::ShowPopup(UIPopup& newPopup, const IBehaviourOnShow& actionOnShow,
                           int32_t baseSortingOrder) {
    newPopup.SetCustomSortingOrder(baseSortingOrder + static_cast<int32_t>(_popups.size()) + 1);
    actionOnShow.Process(_popups, newPopup);
}

void PopupStack::HidePopupOnTop(bool isBackPressed) {
    if (_popups.empty())
        return;
    const platform::Ref<UIPopup> top = _popups.back();
    if (isBackPressed && top && !top->hideOnBackButton)
        return;
    _popups.pop_back();
    if (top)
        top->Hide();
}

size_t PopupStack::Find(const UIPopup& popup) const {
    for (size_t i = _popups.size(); i > 0; --i) {
        if (_popups[i - 1].Get() == &popup)
            return i - 1;
    }
    return _popups.size();
}

void PopupStack::HidePopup(UIPopup& popup) {
    const size_t at = Find(popup);
    if (at == _popups.size())
        return;
    ListExt::RemoveBySwap(_popups, static_cast<long>(at));
    popup.Hide();
}

void PopupStack::Remove(UIPopup& popup) {
    const size_t at = Find(popup);
    if (at != _popups.size())
        ListExt::RemoveBySwap(_popups, static_cast<long>(at));
}

void PopupStack::HideAll() {
    while (!_popups.empty()) {
        const platform::Ref<UIPopup> top = _popups.back();
        _popups.pop_back();
        if (!top)
            return;
        top->Hide();
    }
}
