#include "popups/KeepCurrent.h"

void KeepCurrent::Process(std::vector<platform::Ref<platform::UIPopup>>& popups,
                          platform::UIPopup& newPopup) const {
    popups.emplace_back(&newPopup);
    newPopup.Show();
}
