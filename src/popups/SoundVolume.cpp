#include "popups/SoundVolume.h"

#include <algorithm>
#include <cmath>

#include "data/SaveGameData.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/engine/Engine.h"

namespace SoundVolume {

namespace {
constexpr float kFull = SaveGameData::SOUND_VOLUME_FULL;
}  // namespace

int32_t ToPercent(float level) {
    return static_cast<int32_t>(std::lround(std::clamp(level, 0.0f, 1.0f) * kFull));
}

float ToLevel(int32_t percent) {
    return std::clamp(static_cast<float>(percent) / kFull, 0.0f, 1.0f);
}

void Apply(platform::Engine& engine, int32_t percent) {
    if (auto* sound = engine.GetBackends().TryResolve<platform::SoundPlayer>())
        sound->SetVolume(ToLevel(percent));
}

}  // namespace SoundVolume
