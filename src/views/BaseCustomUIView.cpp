#include "views/BaseCustomUIView.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "popups/PopupStacks.h"
#include "views/SimpleViewController.h"

void BaseCustomUIView::OnCreated() {
    UIView::OnCreated();
    BecameVisible().Add([this] { ExtraActionOnVisible(); });
    BecameHidden().Add([this] { ExtraActionOnHidden(); });
    backButtonReceiver =
        platform::BackButton::Of(GetEngine())
            .Connect([this](const platform::BackSignal& signal) { OnBackPressed(signal); },
                     platform::BackStream::Always);
}

void BaseCustomUIView::OnFirstActivated() {
    UIView::OnFirstActivated();
    if (platform::RectTransform* rect = GetGameObject().GetRectTransform())
        rect->StretchOverParent();
    HideStarted().Add([this] { ViewController().OnViewHide(ViewId()); });
}

void BaseCustomUIView::OnDestroyed() {
    UIView::OnDestroyed();
    BecameVisible().RemoveAll();
    BecameHidden().RemoveAll();
}

SimpleViewController& BaseCustomUIView::ViewController() const {
    return GetEngine().GetServices().Resolve<SimpleViewController>();
}

bool BaseCustomUIView::CanBack() {
    platform::Log::Info(GetGameObject().Name() + " Can Back " +
                        std::string(platform::VisibilityStateName(Visibility())));
    if (Visibility() != platform::VisibilityState::Visible)
        return false;
    if (PopupStacks::HasPopupBeingShown()) {
        platform::Log::Info("Has popupppppppp");
        return false;
    }
    return true;
}
