#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace platform {
class Localize;
}

// A popup that tells the user something: a localized title and message. It has no handlers of
// its own; its close button closes it through the popup's settings in the template.
class CommonMessagePopup : public platform::Component {
public:
    void SetTitleTermKey(std::string termKey);
    void SetMessageTermKey(std::string termKey);

    void BindFields(platform::FieldBinder& fields) override;

protected:
    platform::Localize* _titleLocalize = nullptr;
    platform::Localize* _messageLocalize = nullptr;
};
