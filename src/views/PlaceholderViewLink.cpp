/*
 * Wires a button so that a click opens a view by name and hides the view around the button. The
 * button and its enclosing view are looked up once, at first activation, and the click works from
 * captured copies.
 */
#include "views/PlaceholderViewLink.h"

#include "platform/Engine.h"
#include "platform/FieldBinder.h"
#include "platform/Log.h"
#include "platform/UIButton.h"
#include "platform/UIView.h"
#include "views/SimpleViewController.h"

namespace {

// The search starts at the object itself and climbs, so the nearest view wins; null means no
// ancestor has one.
platform::UIView* EnclosingView(platform::GameObject& object) {
    for (platform::GameObject* at = &object; at; at = at->Parent()) {
        if (auto* view = at->GetComponent<platform::UIView>())
            return view;
    }
    return nullptr;
}

}  // namespace

void PlaceholderViewLink::BindFields(platform::FieldBinder& fields) {
    fields.Bind("target", target);
}

void PlaceholderViewLink::OnFirstActivated() {
    auto* button = GetComponent<platform::UIButton>();
    if (!button) {
        platform::EngineLog::Error("PlaceholderViewLink on '" + GetGameObject().Name() +
                                   "': the object has no button");
        return;
    }
    platform::Ref<platform::UIView> own(EnclosingView(GetGameObject()));
    platform::Engine* const engine = &GetEngine();
    // The target name is copied here, so changing the field later does not affect the click.
    button->AddClick([engine, own, target = target] {
        engine->GetServices().Resolve<SimpleViewController>().OpenView(target);
        if (own)
            own->Hide(platform::Transition::Instant);
    });
}
