#pragma once

#include <functional>

namespace platform {

// The page as a phone's app screen: it neither scrolls nor zooms under the fingers, and what
// the browser holds back until a person acts (sound) starts at the first touch or key.

// Browsers keep the audio context suspended until a touch or key; it is resumed at each one
// until it runs, and the log says when it does.
void StartSoundAtFirstGesture();

// No scroll, pinch zoom, double-tap zoom or mouse events made up from touches.
void KeepPageStill();

// The browser's back (the gesture or the button) does `back` instead of leaving the page: an
// entry of the page's own stays on top of its history.
void WatchBackGesture(std::function<void()> back);

}  // namespace platform
