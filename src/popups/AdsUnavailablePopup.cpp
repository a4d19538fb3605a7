#include "popups/AdsUnavailablePopup.h"

#include <string>

#include "core/GameConstants.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIPopup.h"
#include "popups/CommonMessagePopup.h"
#include "popups/KeepCurrent.h"
#include "popups/PopupStacks.h"

void ShowAdsUnavailablePopup(platform::Engine& engine) {
    platform::UIPopup* popup =
        platform::UIPopup::GetPopup(engine, GameConstants::COMMON_POPUP_NAME);
    if (!popup)
        return;
    if (auto* message = popup->GetComponent<CommonMessagePopup>()) {
        message->SetTitleTermKey(std::string(GameConstants::ADS_UNAVAIL_TITLE_TEXT));
        message->SetMessageTermKey(std::string(GameConstants::ADS_UNAVAIL_MESSAGE_TEXT));
    } else {
        // The log line keeps the helper's name: that is where users of the log look for it.
        platform::EngineLog::Error("AdsHelper: the popup " +
                                   std::string(GameConstants::COMMON_POPUP_NAME) +
                                   " has no CommonMessagePopup for its texts");
    }
    PopupStacks::AddPopupToStack(*popup, KeepCurrent(), PopupStacks::POPUP_SORTING_ORDER,
                                 PopupStacks::NONE_CATEGORY);
}
