#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/messaging/SubscriptionToken.h"
#include "platform/scene/Ref.h"
#include "platform/ui/BackButton.h"

namespace platform {
class Engine;
class UIPopup;
class UIView;
}  // namespace platform
namespace VornSdk::Models {
struct NetworkStateEvent;
}

// Knows the app's full-screen views by name, opens them and remembers the current and the
// previous view. It is the first receiver of the back button (a press that finds a popup on
// screen goes to the popups) and shows the lost-internet popup while the network is down.
class SimpleViewController {
public:
    // The engine's services must hold the message hub already.
    explicit SimpleViewController(platform::Engine& engine);
    SimpleViewController(const SimpleViewController&) = delete;
    SimpleViewController& operator=(const SimpleViewController&) = delete;

    // A name registered again gets the new view.
    void ViewRegister(std::string_view name, platform::UIView& view);
    // Null for a name never registered, or whose view is gone.
    platform::UIView* GetView(std::string_view name) const;
    // Shows the view (animated) and makes it the current one; hides nothing.
    platform::UIView* OpenView(std::string_view name);
    // Called by every app view as it starts to hide.
    void OnViewHide(std::string_view viewName) { _lastViewName = std::string(viewName); }
    const std::string& LastViewName() const { return _lastViewName; }
    const std::string& CurrentViewName() const { return _currentViewName; }
    void ConnectToBackButton();

    // The lost-internet popup last obtained, or null.
    platform::UIPopup* NetworkLostPopup() const { return _networkLostPopup.Get(); }

private:
    void OnBackPressed(const platform::BackSignal& signal);
    void ActionOnNetworkStateChange(const VornSdk::Models::NetworkStateEvent& data);
    void ShowNetworkLostPopup();
    // The stored popup unless it is gone or about to go.
    platform::UIPopup* LiveNetworkLostPopup() const;

    platform::Engine& _engine;
    std::map<std::string, platform::Ref<platform::UIView>, std::less<>> _nameToView;
    platform::BackConnection backButtonReceiver;
    std::vector<platform::SubscriptionToken> _subscriptionTokens;
    platform::Ref<platform::UIPopup> _networkLostPopup;
    std::string _currentViewName;
    std::string _lastViewName;
    // The last state the network was reported in.
    bool _isNetworkLost = false;
    // A loss was reported while the popup was hiding.
    bool _showAfterHide = false;
};
