#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"

namespace platform {

class Resources;
class Texture;
struct Sprite;

// One of the app's own advertisements, as the desktop ads SDK serves it in place of a network's.
struct HouseAd {
    std::string headline;
    std::string callToAction;
    // A term of the app's translations for the call to action, so that it follows the language
    // as a network's ad follows the phone's; the text above serves where it has no translation.
    std::string callToActionTerm;
    std::string advertiser;
    // Where its call-to-action leads: the store page of the advertised app.
    std::string storeLink;
    const Sprite* icon = nullptr;
    // Decoded on first use and kept for the SDK's life.
    std::unique_ptr<Texture> iconTexture;

    // {"ads": [{"icon": "Sprites/Ads/...", "headline": "...", "callToAction": "...",
    //           "callToActionTerm": "key_...", "advertiser": "...", "storeLink": "market://..."},
    //           ...]}; an entry without a headline is skipped and logged, one without a store
    //           link is logged and opens nothing.
    static Result<std::vector<HouseAd>> LoadList(Resources& resources, std::string_view path);
};

}  // namespace platform
