#pragma once

namespace platform {
class Engine;
class SdlWindow;
}  // namespace platform

// Lets the browser tests find a control on the canvas, so that they touch it as a finger would
// (through the browser's own touch events) instead of posting to the app's pointer.
void ExposeToBrowserTests(platform::Engine& engine, platform::SdlWindow& window);
