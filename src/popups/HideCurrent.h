#pragma once

#include "popups/IBehaviourOnShow.h"

// The popup on top is hidden (and, being a fresh instance, gone for good) as the new one shows.
// It stays listed until its own hide notification takes it out of the stack.
class HideCurrent : public IBehaviourOnShow {
public:
    void Process(std::vector<platform::Ref<platform::UIPopup>>& popups,
                 platform::UIPopup& newPopup) const override;
};
