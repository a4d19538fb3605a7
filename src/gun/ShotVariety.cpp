#include "gun/ShotVariety.h"

#include <algorithm>
#include <cassert>
#include <utility>

void ShotVariety::Reset(int count) {
    assert(count >= 0 && count <= GunSounds::MAX_SHOT_VARIATIONS &&
           "ShotVariety::Reset with more variations than it can shuffle");
    _count = std::clamp(count, 0, GunSounds::MAX_SHOT_VARIATIONS);
    for (int i = 0; i < _count; ++i)
        _order[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    _next = _count;
    _last = -1;
}

int ShotVariety::NextVariation() {
    if (_count <= 1)
        return 0;
    if (_next >= _count)
        Shuffle();
    _last = _order[static_cast<size_t>(_next++)];
    return _last;
}

float ShotVariety::NextGain() {
    // The top 24 bits give an evenly spread fraction in [0, 1).
    const float unit = static_cast<float>(NextRandom() >> 8) / static_cast<float>(1u << 24);
    return MIN_GAIN + (1.0f - MIN_GAIN) * unit;
}

// Marsaglia's xorshift32: small, fast and plenty random for which of four shots comes next.
uint32_t ShotVariety::NextRandom() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return _state;
}

// Fisher-Yates; a round that would open with the variation that closed the last one swaps its
// first two, so the order never repeats a variation at the seam.
void ShotVariety::Shuffle() {
    for (int i = _count - 1; i > 0; --i) {
        const int j = static_cast<int>(NextRandom() % static_cast<uint32_t>(i + 1));
        std::swap(_order[static_cast<size_t>(i)], _order[static_cast<size_t>(j)]);
    }
    if (_order[0] == _last)
        std::swap(_order[0], _order[1]);
    _next = 0;
}
