#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace platform {
class ProgressTextTarget;
}

// Puts the translation of a term, and a space, in front of the progress text on the same
// object, once, when first activated.
class ProgressTargetLocalize : public platform::Component {
public:
    // The term whose translation in the current language makes the prefix.
    std::string _localizedString;

    void BindFields(platform::FieldBinder& fields) override;

protected:
    void OnFirstActivated() override;

private:
    platform::ProgressTextTarget* _target = nullptr;
};
