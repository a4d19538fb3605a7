#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace platform {

// Holds a language's name and makes it the localization service's current language on demand,
// for a language chooser's entries.
class SetLanguage : public Component {
public:
    // The language's name as the localization service lists it ("English").
    std::string _language;

    const std::string& Language() const { return _language; }
    void ApplyLanguage();

    void BindFields(FieldBinder& fields) override;
};

}  // namespace platform
