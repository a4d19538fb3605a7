#pragma once

#include <cstdint>

namespace platform {
class Engine;
}

// The saved volume (a whole per cent) and the sound player's level (0 to 1) are one setting.
namespace SoundVolume {

int32_t ToPercent(float level);
float ToLevel(int32_t percent);
// Sets the sound player's level, when there is a sound player.
void Apply(platform::Engine& engine, int32_t percent);

}  // namespace SoundVolume
