#pragma once

#include <string_view>

#include "platform/ui/BackButton.h"
#include "platform/ui/UIView.h"

class SimpleViewController;

// The base of the app's full-screen views. It keeps the view controller's last-view name
// current, stretches the view over its parent, and hears every back press; a view navigates on
// a press only when CanBack says it is settled on screen and no popup is open.
class BaseCustomUIView : public platform::UIView {
public:
    virtual std::string_view ViewId() const { return ""; }
    virtual void ExtraActionOnVisible() {}
    virtual void ExtraActionOnHidden() {}
    virtual bool CanBack();
    virtual void OnBackPressed(const platform::BackSignal&) {}

protected:
    void OnCreated() override;
    void OnFirstActivated() override;
    void OnDestroyed() override;

    SimpleViewController& ViewController() const;

private:
    platform::BackConnection backButtonReceiver;
};
