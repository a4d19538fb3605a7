#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/ui/UIView.h"

namespace platform {

class Canvas;
class Engine;
class GameObject;
class UIButton;

// A view made on demand from the template "Popups/<name>": every GetPopup builds a fresh
// instance on the popup canvas, and the instance destroys itself once it has finished hiding.
// Three frames after it starts to show, its canvas takes the custom sorting order with override
// sorting (when that option is on), so that stacked popups draw in the order given to them.
class UIPopup : public UIView {
public:
    static constexpr std::string_view kPopupCanvasName = "PopupCanvas";
    static constexpr int32_t kPopupCanvasSortingOrder = 100;
    static constexpr uint64_t kSortingDelayFrames = 3;

    // Whether a back press may close it (the popup stacks ask this).
    bool hideOnBackButton = false;
    bool overrideSorting = true;
    // The popup's buttons in order; when the template lists none, every button under the popup
    // in scene order.
    std::vector<UIButton*> buttons;
    // A button that hides the popup when clicked.
    UIButton* closeButton = nullptr;

    // Null, with the reason logged, when the template cannot be built or has no UIPopup.
    static UIPopup* GetPopup(Engine& engine, std::string_view name);
    // The root canvas popups are placed on, made on first use.
    static GameObject& PopupCanvas(Engine& engine);

    int32_t CustomSortingOrder() const { return _customSortingOrder; }
    void SetCustomSortingOrder(int32_t order) { _customSortingOrder = order; }
    const std::vector<UIButton*>& Buttons() const { return buttons; }
    Canvas& GetCanvas() const { return *_canvas; }

    void BindFields(FieldBinder& fields) override;

protected:
    void OnCreated() override;
    void OnUpdate(float deltaSeconds) override;
    void OnShowBegan() override;
    void OnHideFinished() override;
    bool KeepsUpdating() const override { return _sortingPending; }

private:
    int32_t _customSortingOrder = 0;
    uint64_t _sortingDueFrame = 0;
    bool _sortingPending = false;
    Canvas* _canvas = nullptr;
};

}  // namespace platform
