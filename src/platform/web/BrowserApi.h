#pragma once

#include <functional>
#include <string_view>

namespace platform {

// The browser's own services that stand in for a phone's: its vibrator, its network state and
// new tabs. Every answer comes on the main loop, between frames.

enum class Vibration { Started, Refused, Unavailable };

// Refused is the browser saying no, as Chrome does before the page's first touch.
Vibration VibrateFor(int milliseconds);

bool IsBrowserOnline();

// The browser's online and offline events, one watcher at a time; an empty function stops
// watching.
void WatchNetwork(std::function<void(bool online)> changed);

// False when the browser blocked the tab (a pop-up blocker).
bool OpenInNewTab(std::string_view url);

}  // namespace platform
