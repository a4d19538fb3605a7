/*
 * Only binds the group's fields by name; the scene walks read and combine them.
 */
#include "platform/render/CanvasGroup.h"

#include "platform/assets/FieldBinder.h"

namespace platform {

void CanvasGroup::BindFields(FieldBinder& fields) {
    fields.Bind("alpha", alpha);
    fields.Bind("interactable", interactable);
    fields.Bind("blocksRaycasts", blocksRaycasts);
}

}  // namespace platform
