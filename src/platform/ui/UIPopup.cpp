#include "platform/ui/UIPopup.h"

#include "platform/assets/FieldBinder.h"
#include "platform/assets/Templates.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/Canvas.h"
#include "platform/ui/UIButton.h"

namespace platform {

GameObject& UIPopup::PopupCanvas(Engine& engine) {
    if (GameObject* found = engine.FindWithTag("Canvas", kPopupCanvasName))
        return *found;
    GameObject& object =
        engine.CreateObject(std::string(kPopupCanvasName), nullptr, TransformKind::Rect);
    object.AddTag("Canvas", std::string(kPopupCanvasName));
    object.AddComponent<Canvas>().sortingOrder = kPopupCanvasSortingOrder;
    engine.KeepAcrossScenes(object);
    return object;
}

UIPopup* UIPopup::GetPopup(Engine& engine, std::string_view name) {
    const std::string path = "Popups/" + std::string(name);
    auto made = engine.GetTemplates().Instantiate(path, &PopupCanvas(engine));
    if (!made) {
        EngineLog::Error("popup " + std::string(name) + ": " + made.Error());
        return nullptr;
    }
    GameObject& root = *made.Value();
    auto* popup = root.GetComponent<UIPopup>();
    if (!popup) {
        EngineLog::Error("popup " + std::string(name) + ": the template has no UIPopup");
        engine.Destroy(root);
        return nullptr;
    }
    root.SetName(std::string(name));
    return popup;
}

void UIPopup::BindFields(FieldBinder& fields) {
    UIView::BindFields(fields);
    fields.Bind("hideOnBackButton", hideOnBackButton);
    fields.Bind("overrideSorting", overrideSorting);
    fields.Bind("buttons", buttons);
    fields.Bind("closeButton", closeButton);
}

void UIPopup::OnCreated() {
    UIView::OnCreated();
    _canvas = GetComponent<Canvas>();
    if (!_canvas)
        _canvas = &GetGameObject().AddComponent<Canvas>();
    if (buttons.empty())
        GetGameObject().GetComponentsInChildren(buttons, true);
    if (closeButton) {
        Ref<UIPopup> self(this);
        closeButton->AddClick([self] {
            if (self)
                self->Hide();
        });
    }
}

void UIPopup::OnShowBegan() {
    _sortingPending = true;
    _sortingDueFrame = GetEngine().FrameCount() + kSortingDelayFrames;
    WantUpdates(true);
}

void UIPopup::OnUpdate(float deltaSeconds) {
    UIView::OnUpdate(deltaSeconds);
    if (!_sortingPending || GetEngine().FrameCount() < _sortingDueFrame)
        return;
    _sortingPending = false;
    if (overrideSorting) {
        _canvas->overrideSorting = true;
        _canvas->sortingOrder = _customSortingOrder;
    }
}

void UIPopup::OnHideFinished() {
    GetEngine().Destroy(GetGameObject());
}

}  // namespace platform
