#include "views/SimpleViewController.h"

#include "core/GameConstants.h"
#include "core/VornSdkMessages.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/messaging/IMessageHub.h"
#include "platform/ui/UIPopup.h"
#include "platform/ui/UIView.h"
#include "popups/KeepCurrent.h"
#include "popups/PopupStacks.h"

using platform::Log;
using VornSdk::Models::NetworkStateEvent;

SimpleViewController::SimpleViewController(platform::Engine& engine) : _engine(engine) {
    ConnectToBackButton();
    _subscriptionTokens.push_back(
        engine.GetServices().Resolve<platform::IMessageHub>().Subscribe<NetworkStateEvent>(
            [this](const NetworkStateEvent& data) { ActionOnNetworkStateChange(data); }));
}

void SimpleViewController::ConnectToBackButton() {
    // The stream that a popup which disables the back button does not silence.
    backButtonReceiver = platform::BackButton::Of(_engine).Connect(
        [this](const platform::BackSignal& signal) { OnBackPressed(signal); },
        platform::BackStream::Always);
}

void SimpleViewController::ViewRegister(std::string_view name, platform::UIView& view) {
    _nameToView.insert_or_assign(std::string(name), platform::Ref<platform::UIView>(&view));
}

platform::UIView* SimpleViewController::GetView(std::string_view name) const {
    const auto it = _nameToView.find(name);
    return it == _nameToView.end() ? nullptr : it->second.Get();
}

platform::UIView* SimpleViewController::OpenView(std::string_view name) {
    platform::UIView* const view = GetView(name);
    if (!view)
        return nullptr;
    _lastViewName = _currentViewName;
    _currentViewName = std::string(name);
    Log::Info("_lastViewName " + _lastViewName);
    Log::Info("_currentViewName " + _currentViewName);
    view->Show();
    return view;
}

void SimpleViewController::OnBackPressed(const platform::BackSignal&) {
    if (PopupStacks::HasPopupBeingShown()) {
        Log::Info("Has popupppppppp");
        PopupStacks::OnBackPressed();
        return;
    }
    Log::Info("On Back!");
}

void SimpleViewController::ActionOnNetworkStateChange(const NetworkStateEvent& data) {
    Log::Info(std::string("[Plim] SimpleViewController ActionOnNetworkStateChange ---> "
                          "data.isAvailable: ") +
              (data.isAvailable ? "True" : "False"));
    _isNetworkLost = !data.isAvailable;
    if (_isNetworkLost) {
        ShowNetworkLostPopup();
        return;
    }
    platform::UIPopup* popup = LiveNetworkLostPopup();
    if (popup && popup->IsVisible())
        PopupStacks::HidePopupOfStack(*popup, PopupStacks::NONE_CATEGORY);
}

platform::UIPopup* SimpleViewController::LiveNetworkLostPopup() const {
    platform::UIPopup* popup = _networkLostPopup.Get();
    // A popup that has finished hiding is destroyed at the end of its frame: it is as good as
    // gone, and stacking it again would leave nothing on screen.
    if (popup && popup->GetGameObject().IsDestroyRequested())
        return nullptr;
    return popup;
}

void SimpleViewController::ShowNetworkLostPopup() {
    platform::UIPopup* popup = LiveNetworkLostPopup();
    const bool fresh = !popup;
    if (fresh) {
        popup = platform::UIPopup::GetPopup(_engine, GameConstants::POPUP_LOST_INTERNET_NAME);
        _networkLostPopup = popup;
        if (!popup)
            return;
    } else if (!popup->IsHidden()) {
        if (popup->Visibility() == platform::VisibilityState::IsHiding)
            _showAfterHide = true;
        return;
    }
    PopupStacks::AddPopupToStack(*popup, KeepCurrent(), PopupStacks::LOST_INTERNET_SORTING_ORDER,
                                 PopupStacks::NONE_CATEGORY);
    if (!fresh)
        return;
    // A loss reported while the popup was hiding found it still on screen and stacked nothing;
    // the popup comes back once its hide is over if the network has not returned by then. Added
    // after the stack's own listeners, so the stack has counted the hide before this shows it
    // again.
    popup->BecameHidden().Add([this] {
        const bool showAgain = _showAfterHide && _isNetworkLost;
        _showAfterHide = false;
        if (showAgain)
            ShowNetworkLostPopup();
    });
}
