#pragma once

#include "platform/scene/Component.h"

namespace platform {

// Fades a subtree and controls whether the finger reaches it. Nested groups multiply their
// alpha; a subtree is interactable only if every group above it is, and it catches the finger
// only if every group above it blocks raycasts.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    void BindFields(FieldBinder& fields) override;
};

}  // namespace platform
