#include "platform/ui/ViewComponents.h"

#include "platform/render/Canvas.h"
#include "platform/render/CanvasGroup.h"
#include "platform/render/Image.h"
#include "platform/render/RawImage.h"
#include "platform/render/RectMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/text/Localize.h"
#include "platform/text/SetLanguage.h"
#include "platform/text/Text.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ListViewCell.h"
#include "platform/ui/ProgressTextTarget.h"
#include "platform/ui/Progressor.h"
#include "platform/ui/TextInputField.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIPopup.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UIToggle.h"
#include "platform/ui/UIToggleGroup.h"
#include "platform/ui/UIView.h"

namespace platform {

void RegisterViewComponents(ComponentRegistry& registry) {
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<Image>("Image");
    registry.Register<RawImage>("RawImage");
    registry.Register<Text>("Text");
    registry.Register<Localize>("Localize");
    registry.Register<UIButton>("UIButton");
    registry.Register<UIToggle>("UIToggle");
    registry.Register<UIToggleGroup>("UIToggleGroup");
    registry.Register<UISlider>("UISlider");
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
