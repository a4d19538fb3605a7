#pragma once

#include "popups/IBehaviourOnShow.h"

// The popups already shown stay; the new one draws above them.
class KeepCurrent final : public IBehaviourOnShow {
public:
    void Process(std::vector<platform::Ref<platform::UIPopup>>& popups,
                 platform::UIPopup& newPopup) const override;
};
