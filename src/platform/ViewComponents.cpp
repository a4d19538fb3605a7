/*
 * Fills a registry with the component types of the view framework, each under a text name. A
 * template's component entry gives such a name as its "type", and the template builder creates the
 * component from it.
 */
#include "platform/ViewComponents.h"

#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/ComponentRegistry.h"
#include "platform/Image.h"
#include "platform/ListView.h"
#include "platform/ListViewCell.h"
#include "platform/Localize.h"
#include "platform/ProgressTextTarget.h"
#include "platform/Progressor.h"
#include "platform/RawImage.h"
#include "platform/RectMask.h"
#include "platform/SetLanguage.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/TextInputField.h"
#include "platform/UIButton.h"
#include "platform/UIPopup.h"
#include "platform/UIToggle.h"
#include "platform/UIToggleGroup.h"
#include "platform/UIView.h"

namespace platform {

void RegisterViewComponents(ComponentRegistry& registry) {
    // Here each name equals its class name, but the text is what templates depend on: a class can
    // be renamed freely, while a changed text makes templates that still use the old one fail as a
    // whole with an unknown component type.
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<Image>("Image");
    registry.Register<RawImage>("RawImage");
    registry.Register<Text>("Text");
    registry.Register<Localize>("Localize");
    registry.Register<UIButton>("UIButton");
    registry.Register<UIToggle>("UIToggle");
    registry.Register<UIToggleGroup>("UIToggleGroup");
    registry.Register<Progressor>("Progressor");
    registry.Register<UIView>("UIView");
    registry.Register<UIPopup>("UIPopup");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<ListView>("ListView");
    registry.Register<ListViewCell>("ListViewCell");
    registry.Register<RectMask>("RectMask");
    registry.Register<ProgressTextTarget>("ProgressTextTarget");
    registry.Register<SetLanguage>("SetLanguage");
    registry.Register<TextInputField>("TextInputField");
}

}  // namespace platform
