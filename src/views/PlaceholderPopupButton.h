#pragma once

#include <string>

#include "platform/Component.h"

// Stands in for the screens that open popups later: the button it sits on opens the named popup
// the way its real caller will. "CommonMessagePopup" asks the ads helper for a rewarded video
// (the message shows when none is ready); "AlertPopup" asks for the camera permission through
// the app's settings, as a refused camera does.
class PlaceholderPopupButton final : public platform::Component {
public:
    std::string popup;

    void BindFields(platform::FieldBinder& fields) override;

protected:
    void OnFirstActivated() override;

private:
    void Open();
};
