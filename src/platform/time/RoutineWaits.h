#pragma once

#include <cstdint>

namespace platform {

// `co_await WaitSeconds{0.05}` inside a routine: resumes on the first update whose time reaches the
// routine's logical time plus the duration. A negative or NaN duration is taken as zero, which
// resumes at the next update.
struct WaitSeconds {
    double seconds = 0;
};

// `co_await WaitFrames{n}` inside a routine: resumes on the n-th update after the one in which it
// was awaited. Zero counts as one, because a routine resumes at most once per update.
struct WaitFrames {
    uint32_t frames = 1;
};

}  // namespace platform
