#pragma once

#include <vector>

#include "platform/scene/Ref.h"
#include "platform/ui/UIPopup.h"

// What a popup stack does with the popups already shown when a new one arrives. Strategies are
// stateless; callers make a new one for each call.
class IBehaviourOnShow {
public:
    virtual ~IBehaviourOnShow() = default;
    // Shows newPopup and places it on top of the stack's list.
    virtual void Process(std::vector<platform::Ref<platform::UIPopup>>& popups,
                         platform::UIPopup& newPopup) const = 0;
};
