/*
 * Gives the system clock's present instant as local time, through LocalTime::FromInstant.
 */
#include "platform/time/LocalClock.h"

#include <chrono>

namespace platform {

LocalTime SystemLocalClock::Now() const {
    return LocalTime::FromInstant(std::chrono::system_clock::now());
}

}  // namespace platform
