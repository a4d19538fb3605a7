/*
 * Keeps a local date and time as ticks counted from 0001-01-01 00:00:00 and converts it to and
 * from calendar fields, text and system instants. Parse and FromInstant both build their value
 * through FromFields, which checks the calendar, while Year, Month and Day go back through
 * CalendarDate. The value carries no time zone: FromInstant and ToInstant apply the machine's zone
 * at the time of the call.
 */
#include "platform/time/LocalTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstdio>
#include <ctime>

namespace platform {

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

// Days from 0001-01-01 to the Unix epoch, 1970-01-01.
constexpr int64_t UNIX_EPOCH_DAYS = 719'162;

// The division drops the time of day and rounds towards zero, so it needs ticks that are not
// negative. A count of 719162 whole days gives 1970-01-01.
year_month_day CalendarDate(int64_t ticks) {
    return year_month_day(sys_days(days(ticks / LocalTime::TICKS_PER_DAY - UNIX_EPOCH_DAYS)));
}

bool ReadNumber(std::string_view text, size_t at, size_t width, int& out) {
    if (at + width > text.size())
        return false;
    const char* first = text.data() + at;
    const char* last = first + width;
    const auto [end, error] = std::from_chars(first, last, out);
    // from_chars takes a minus sign and stops at the first character that is no digit, so "-1" and
    // "1x" must be refused here. `out` may have been written even when the answer is false.
    return error == std::errc() && end == last && *first != '-' && *first != '+';
}

}  // namespace

bool LocalTime::IsSupportedTicks(int64_t ticks) {
    // Must come first, because Year needs ticks within the calendar's range.
    if (!IsValidTicks(ticks))
        return false;
    const int year = LocalTime(ticks).Year();
    return year >= FIRST_SUPPORTED_YEAR && year <= LAST_STORED_YEAR;
}

// An empty text means there is no problem; the same holds for SupportedInstantProblem.
std::string LocalTime::SupportedTicksProblem(int64_t ticks) {
    if (IsSupportedTicks(ticks))
        return {};
    return fmt::format("{} ticks lie outside the years {} to {}", ticks, FIRST_SUPPORTED_YEAR,
                       LAST_STORED_YEAR);
}

std::string LocalTime::SupportedInstantProblem(std::chrono::sys_seconds instant) {
    using namespace std::chrono;
    // A day's margin either side holds every time zone's view of the first and the last day.
    const sys_seconds first = sys_days(year(FIRST_SUPPORTED_YEAR) / January / 1) - days(1);
    // The first moment after the last stored year plus the margin, so the comparison below leaves
    // this end out.
    const sys_seconds last = sys_days(year(LAST_STORED_YEAR + 1) / January / 1) + days(1);
    if (instant >= first && instant < last)
        return {};
    return fmt::format("the instant {} s lies outside the years {} to {}",
                       instant.time_since_epoch().count(), FIRST_SUPPORTED_YEAR, LAST_STORED_YEAR);
}

LocalTime LocalTime::FromTicks(int64_t ticks) {
    // A precondition for the caller: builds with NDEBUG drop the assert, and the ticks are then
    // taken unchecked.
    assert(IsValidTicks(ticks) && "LocalTime::FromTicks outside 0001-01-01 to 9999-12-31");
    return LocalTime(ticks);
}

Result<LocalTime> LocalTime::FromFields(int year, int month, int day, int hour, int minute,
                                        int second) {
    // The calendar types hold only small values, so the ranges are checked before building one.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return Result<LocalTime>::Fail("no such date");
    const year_month_day date{std::chrono::year(year),
                              std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    // Catches days that pass the plain ranges but not the calendar, such as 2023-02-29.
    if (!date.ok())
        return Result<LocalTime>::Fail("no such date");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return Result<LocalTime>::Fail("no such time of day");
    // Moves the count from 1970 to year 1: 1970-01-02 is 1 + 719162 = 719163, and 0001-01-01 is 0.
    const int64_t dayNumber = sys_days(date).time_since_epoch().count() + UNIX_EPOCH_DAYS;
    return Result<LocalTime>::Ok(LocalTime(dayNumber * TICKS_PER_DAY + hour * TICKS_PER_HOUR +
                                           minute * TICKS_PER_MINUTE + second * TICKS_PER_SECOND));
}

Result<LocalTime> LocalTime::Parse(std::string_view text) {
    int fields[6] = {};
    constexpr size_t starts[6] = {0, 5, 8, 11, 14, 17};
    constexpr size_t widths[6] = {4, 2, 2, 2, 2, 2};
    // The length is tested first, so the fixed positions after it lie inside the text.
    const bool shaped = text.size() == 19 && text[4] == '-' && text[7] == '-' && text[10] == 'T' &&
                        text[13] == ':' && text[16] == ':';
    bool read = shaped;
    for (int i = 0; read && i < 6; ++i)
        read = ReadNumber(text, starts[i], widths[i], fields[i]);
    if (!read)
        return Result<LocalTime>::Fail(fmt::format("'{}' is not YYYY-MM-DDTHH:MM:SS", text));
    auto time = FromFields(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
    if (!time)
        return Result<LocalTime>::Fail(fmt::format("'{}': {}", text, time.Error()));
    // Parse stops at LAST_SUPPORTED_YEAR, whereas IsSupportedTicks goes by LAST_STORED_YEAR, so
    // the two limits must be kept apart.
    if (fields[0] < FIRST_SUPPORTED_YEAR || fields[0] > LAST_SUPPORTED_YEAR) {
        return Result<LocalTime>::Fail(fmt::format("'{}': the year {} is outside {} to {}", text,
                                                   fields[0], FIRST_SUPPORTED_YEAR,
                                                   LAST_SUPPORTED_YEAR));
    }
    return time;
}

LocalTime LocalTime::FromInstant(std::chrono::system_clock::time_point instant) {
    using namespace std::chrono;
    // Rounds down, also before 1970, so the fraction is never negative: -0.25 s becomes second -1
    // and a fraction of 0.75 s.
    const auto seconds = floor<std::chrono::seconds>(instant);
    const auto fraction =
        duration_cast<duration<int64_t, std::ratio<1, TICKS_PER_SECOND>>>(instant - seconds);
    const std::time_t time = system_clock::to_time_t(system_clock::time_point(seconds));
    // localtime_r need not notice a changed TZ by itself; tzset makes it read the zone again.
    tzset();
    std::tm fields{};
    localtime_r(&time, &fields);
    // tm counts years from 1900 and months from 0. Its seconds can reach 60 in a leap second,
    // which FromFields would refuse, hence the limit of 59.
    const auto local = FromFields(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
                                  fields.tm_hour, fields.tm_min, std::min(fields.tm_sec, 59));
    assert(local && "the instant lies outside the years 1 to 9999");
    // tm holds whole seconds only, so the fraction split off above is added back here.
    return local.Value().AddTicks(fraction.count());
}

std::chrono::system_clock::time_point LocalTime::ToInstant() const {
    std::tm fields{};
    fields.tm_year = Year() - 1900;
    fields.tm_mon = Month() - 1;
    fields.tm_mday = Day();
    fields.tm_hour = Hour();
    fields.tm_min = Minute();
    fields.tm_sec = Second();
    // Unknown daylight saving: mktime looks up the zone's rule for that very date.
    fields.tm_isdst = -1;
    // Reads the fields in the machine's zone. When clocks go back from 3:00 to 2:00, 02:30 names
    // two instants and only one can be returned, so going from an instant to local time and back
    // may be an hour off.
    const std::time_t time = std::mktime(&fields);
    const auto fraction =
        std::chrono::duration<int64_t, std::ratio<1, TICKS_PER_SECOND>>(_ticks % TICKS_PER_SECOND);
    // from_time_t restores whole seconds only; the ticks below a second are added separately, cut
    // to the system clock's own precision.
    return std::chrono::system_clock::from_time_t(time) +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(fraction);
}

int LocalTime::Year() const {
    return static_cast<int>(CalendarDate(_ticks).year());
}

int LocalTime::Month() const {
    // A chrono month converts only to unsigned, hence the two casts; the day does the same.
    return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).month()));
}

int LocalTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).day()));
}

LocalTime LocalTime::AddTicks(int64_t ticks) const {
    // Negative ticks go back in time; the sum must stay within the range FromTicks requires.
    return FromTicks(_ticks + ticks);
}

std::string LocalTime::ToString() const {
    char text[32];
    // The month comes first: 9 March 2024 starts with 03/09/2024. The 19 characters and the
    // closing zero fit the buffer.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", Month(), Day(), Year(),
                  Hour(), Minute(), Second());
    return text;
}

std::string LocalTime::ToIsoString() const {
    char text[32];
    // Puts a space between date and time where Parse requires a 'T', so Parse does not read this
    // text back.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(),
                  Hour(), Minute(), Second());
    return text;
}

}  // namespace platform
