#pragma once

namespace platform {
class Engine;
}

// Until the loading flow exists: makes the main canvas (tagged "UI", "Main"), builds the mode,
// grid and game views from their templates under it and opens the mode view once they have
// registered themselves. Does nothing when a main canvas exists already.
void StartPlaceholderScreens(platform::Engine& engine);
