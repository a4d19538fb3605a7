#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/assets/AudioClip.h"

namespace platform {
class Resources;
}

// The sounds of a gun besides its shot's file: the shot's variations (equal parts of the
// `soundEffect` file), the dry click of an empty gun, the reload and the chambering when the
// gun is taken up. In the database they are the gun's optional "sounds" object; a gun without
// it plays its `soundEffect` whole at every shot and stays silent around it.
struct GunSounds {
    // Enough for any gun; the shot's shuffle keeps its order in a fixed array of this size.
    static constexpr int MAX_SHOT_VARIATIONS = 8;

    std::vector<platform::AudioClip> shotVariations;
    const platform::AudioClip* dryFire = nullptr;
    const platform::AudioClip* reload = nullptr;
    const platform::AudioClip* chamber = nullptr;

    // Reads the "sounds" object of one gun of the database. What is wrong in it is logged and
    // left out; the gun still fires.
    static GunSounds Read(platform::Resources& resources, const nlohmann::json& gun, int32_t id,
                          const platform::AudioClip* soundEffect);
    // The "sounds" object that Read reads back, or null when the gun has none of these sounds.
    nlohmann::json ToJson() const;
};
