#pragma once

#include <array>
#include <cstdint>

#include "data/GunSounds.h"

// Makes no two shots of a gun alike: it deals the gun's shot variations in a shuffled order,
// every variation once per round and never the same one twice in a row (not even across two
// rounds), and gives each shot a small random gain. Its state is a few bytes, so a shot
// allocates nothing.
class ShotVariety {
public:
    // The gain of a shot lies between this and 1: at most about 1.5 dB quieter than authored.
    static constexpr float MIN_GAIN = 0.84f;

    explicit ShotVariety(uint32_t seed = 0x9e3779b9u) : _state(seed ? seed : 1u) {}

    // Starts dealing `count` variations (at most GunSounds::MAX_SHOT_VARIATIONS) afresh.
    void Reset(int count);
    // The index of the next shot's variation, from 0 to count - 1; 0 when there are none.
    int NextVariation();
    float NextGain();

private:
    uint32_t NextRandom();
    void Shuffle();

    std::array<uint8_t, GunSounds::MAX_SHOT_VARIATIONS> _order{};
    int _count = 0;
    int _next = 0;
    int _last = -1;
    uint32_t _state;
};
