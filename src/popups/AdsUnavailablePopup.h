#pragma once

namespace platform {
class Engine;
}

// Tells the user that no rewarded video is ready: the common message popup with the
// advertisement-unavailable texts, over whatever is showing.
void ShowAdsUnavailablePopup(platform::Engine& engine);
