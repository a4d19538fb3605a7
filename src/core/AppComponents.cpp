#include "core/AppComponents.h"

#include "platform/ComponentRegistry.h"
#include "platform/ViewComponents.h"
#include "popups/AlertPopup.h"
#include "popups/CommonMessagePopup.h"
#include "popups/CustomUIPopup.h"
#include "popups/LostInternetPopup.h"
#include "views/GunUIView.h"
#include "views/PlaceholderPopupButton.h"
#include "views/PlaceholderViewLink.h"
#include "views/ScaleBaseOnScreenRatio.h"
#include "views/SelectGunUIView.h"
#include "views/SelectModeUIView.h"

void RegisterAppComponents(platform::ComponentRegistry& registry) {
    platform::RegisterViewComponents(registry);
    registry.Register<ScaleBaseOnScreenRatio>("ScaleBaseOnScreenRatio");
    registry.Register<CustomUIPopup>("CustomUIPopup");
    registry.Register<CommonMessagePopup>("CommonMessagePopup");
    registry.Register<AlertPopup>("AlertPopup");
    registry.Register<LostInternetPopup>("LostInternetPopup");
    registry.Register<GunUIView>("GunUIView");
    registry.Register<SelectGunUIView>("SelectGunUIView");
    registry.Register<SelectModeUIView>("SelectModeUIView");
    registry.Register<PlaceholderViewLink>("PlaceholderViewLink");
    registry.Register<PlaceholderPopupButton>("PlaceholderPopupButton");
}
