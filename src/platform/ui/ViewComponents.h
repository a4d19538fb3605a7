#pragma once

namespace platform {

class ComponentRegistry;

// Registers every component of the view framework under its class name, so templates can build
// screens from them: Canvas, CanvasGroup, Image, RawImage, Text, Localize, UIButton, UIToggle,
// UIToggleGroup, Progressor, UIView, UIPopup, SpriteRenderer, ListView, ListViewCell, RectMask,
// ProgressTextTarget, SetLanguage and TextInputField.
void RegisterViewComponents(ComponentRegistry& registry);

}  // namespace platform
