#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Result.h"

namespace platform {

// A date and time on the local wall clock, with no time zone attached, counted in ticks of 100
// nanoseconds since 0001-01-01 00:00. Arithmetic on it is wall-clock arithmetic: adding a day
// keeps the time of day even across a daylight-saving change. Only ToInstant and FromInstant
// consult the machine's time zone.
class LocalTime {
public:
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;
    // 9999-12-31 23:59:59.9999999, the last representable tick.
    static constexpr int64_t MAX_TICKS = 3'652'059 * TICKS_PER_DAY - 1;

    constexpr LocalTime() = default;

    // The years the clock may show (--now): their times and the weeks of notifications after
    // them convert to the system clock's instants, which cover only about the years 1678 to 2261.
    static constexpr int FIRST_SUPPORTED_YEAR = 1970;
    static constexpr int LAST_SUPPORTED_YEAR = 2200;
    // Stored times may lie a year further: what a launch in the last year schedules.
    static constexpr int LAST_STORED_YEAR = LAST_SUPPORTED_YEAR + 1;

    static bool IsValidTicks(int64_t ticks) { return ticks >= 0 && ticks <= MAX_TICKS; }
    // A time of the years FIRST_SUPPORTED_YEAR to LAST_STORED_YEAR.
    static bool IsSupportedTicks(int64_t ticks);
    // Empty when a time read from a record lies in those years, else why not.
    static std::string SupportedTicksProblem(int64_t ticks);
    static std::string SupportedInstantProblem(std::chrono::sys_seconds instant);
    static LocalTime FromTicks(int64_t ticks);
    static Result<LocalTime> FromFields(int year, int month, int day, int hour = 0, int minute = 0,
                                        int second = 0);
    // Reads "YYYY-MM-DDTHH:MM:SS", the form of the command line's --now, in the supported years.
    static Result<LocalTime> Parse(std::string_view text);

    // The local time that the machine's time zone shows at an absolute instant.
    static LocalTime FromInstant(std::chrono::system_clock::time_point instant);
    // The absolute instant at which the machine's time zone shows this local time, with the
    // zone's offset at that date. A time that a clock change skips or repeats resolves as the
    // C library's mktime resolves it.
    std::chrono::system_clock::time_point ToInstant() const;

    int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(TimeOfDayTicks() / TICKS_PER_HOUR); }
    int Minute() const { return static_cast<int>(TimeOfDayTicks() / TICKS_PER_MINUTE % 60); }
    int Second() const { return static_cast<int>(TimeOfDayTicks() / TICKS_PER_SECOND % 60); }
    int64_t TimeOfDayTicks() const { return _ticks % TICKS_PER_DAY; }

    LocalTime Date() const { return LocalTime(_ticks - TimeOfDayTicks()); }
    LocalTime AddDays(int days) const { return AddTicks(days * TICKS_PER_DAY); }
    LocalTime AddTicks(int64_t ticks) const;

    // The default text form, "MM/dd/yyyy HH:mm:ss" as in the invariant culture of .NET.
    std::string ToString() const;
    // "yyyy-MM-dd HH:mm:ss", for people reading a schedule.
    std::string ToIsoString() const;

    auto operator<=>(const LocalTime&) const = default;

private:
    explicit constexpr LocalTime(int64_t ticks) : _ticks(ticks) {}

    int64_t _ticks = 0;
};

}  // namespace platform
