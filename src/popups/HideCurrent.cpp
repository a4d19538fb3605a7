#include "popups/HideCurrent.h"

void HideCurrent::Process(std::vector<platform::Ref<platform::UIPopup>>& popups,
                          platform::UIPopup& newPopup) const {
    if (!popups.empty()) {
        if (platform::UIPopup* current = popups.back().Get())
            current->Hide();
    }
    newPopup.Show();
    popups.emplace_back(&newPopup);
}
