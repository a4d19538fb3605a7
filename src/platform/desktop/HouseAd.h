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
    std::string advertiser;
    // Where its call-to-action leads: the store page of the advertised app.
    std::string storeLink;
    const Sprite* icon = nullptr;
    // Decoded on first use and kept for the SDK's life.
    std::unique_ptr<Texture> iconTexture;

    // {"ads": [{"icon": "Sprites/Ads/...", "headline": "...", "callToAction": "...",
    //           "advertiser": "...", "storeLink": "market://..."}, ...]}; an entry without a
    // headline is skipped and logged, one without a store link is logged and opens nothing.
    static Result<std::vector<HouseAd>> LoadList(Resources& resources, std::string_view path);
};

}  // namespace platform
