#pragma once

#include <string>

#include "platform/Component.h"

// Stands in for the screen controllers that come later: the button it sits on opens the target
// view through the view controller and hides the view the button is on at once, as the app's
// own navigation does. Remove it from a template once that template's controller exists.
class PlaceholderViewLink final : public platform::Component {
public:
    std::string target;

    void BindFields(platform::FieldBinder& fields) override;

protected:
    void OnFirstActivated() override;
};
