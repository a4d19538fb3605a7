/*
 * Checks LocalTime, a zone-less calendar time counted in ticks from the start of year 1, and its
 * conversions to and from fields, text and system clock instants. Fields and ticks convert without
 * a time zone, while instants depend on the zone in force at the call, so those tests set one with
 * ScopedTimeZone first. Construction from fields accepts the years 1 to 9999; parsing and the
 * checks on stored values allow a narrower span.
 */
#include "platform/time/LocalTime.h"

#include <gtest/gtest.h>

#include <chrono>

#include "notifications/TestEnvironment.h"

namespace platform {
namespace {

// Shortens the tables below. Impossible fields fail the test but do not end it, and a default
// LocalTime is returned so that Value() is not called on an error.
LocalTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    auto time = LocalTime::FromFields(year, month, day, hour, minute, second);
    EXPECT_TRUE(time) << time.Error();
    return time ? time.Value() : LocalTime();
}

// system_clock counts from the start of 1970 in UTC, so Unix seconds can be used directly as its
// duration.
std::chrono::system_clock::time_point Unix(int64_t seconds) {
    return std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
}

TEST(LocalTimeTest, FieldsAndTicksAgreeWithTheDotNetCount) {
    struct Case {
        int year, month, day, hour, minute, second;
        // A tick is 100 nanoseconds, so a day has 86,400 * 10,000,000 = 864,000,000,000 of them.
        // 1970-01-01 comes 719,162 days after 0001-01-01, which gives 621,355,968,000,000,000. The
        // last row is the final whole second of year 9999, short of MAX_TICKS by the fraction that
        // fields cannot express.
        int64_t ticks;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0},
        {1970, 1, 1, 0, 0, 0, 621'355'968'000'000'000},
        {2000, 1, 1, 0, 0, 0, 630'822'816'000'000'000},
        {2024, 2, 29, 23, 59, 59, 638'448'479'990'000'000},
        {2026, 12, 24, 21, 0, 0, 639'337'428'000'000'000},
        {9999, 12, 31, 23, 59, 59, LocalTime::MAX_TICKS - (LocalTime::TICKS_PER_SECOND - 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        const LocalTime time = At(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(time.Ticks(), c.ticks);
        // Goes back from the table's number instead of from time, so each direction is tested on
        // its own.
        const LocalTime back = LocalTime::FromTicks(c.ticks);
        EXPECT_EQ(back.Year(), c.year);
        EXPECT_EQ(back.Month(), c.month);
        EXPECT_EQ(back.Day(), c.day);
        EXPECT_EQ(back.Hour(), c.hour);
        EXPECT_EQ(back.Minute(), c.minute);
        EXPECT_EQ(back.Second(), c.second);
    }
}

TEST(LocalTimeTest, AddingDaysWalksTheCalendarAndKeepsTheTimeOfDay) {
    struct Case {
        LocalTime from;
        // Calendar days, not spans of 24 hours: 39 days from 1 March pass the 31st after 30 and
        // reach 9 April with the remaining 9, still at 21:00.
        int days = 0;
        LocalTime expected;
    };
    const Case cases[] = {
        {At(1900, 2, 28, 21), 1, At(1900, 3, 1, 21)},  // 1900 is no leap year
        {At(2000, 2, 28, 21), 1, At(2000, 2, 29, 21)},
        {At(2026, 12, 23, 22, 30), 9, At(2027, 1, 1, 22, 30)},
        {At(2026, 3, 1, 21), 39, At(2026, 4, 9, 21)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.ToIsoString());
        EXPECT_EQ(c.from.AddDays(c.days), c.expected);
    }
    // Date() cuts the time of day down to midnight.
    EXPECT_EQ(At(2026, 12, 23, 22, 30, 15).Date(), At(2026, 12, 23));
}

TEST(LocalTimeTest, ImpossibleFieldsAreRefused) {
    // Each row spoils one field, mostly by a single step past its limit: month 0 or 13, year 0 or
    // 10000, hour 24, minute 60, second -1. The 29 February row needs the year as well, since 2023
    // is no leap year.
    const int cases[][6] = {
        {2023, 2, 29, 0, 0, 0},  {2026, 4, 31, 0, 0, 0}, {2026, 13, 1, 0, 0, 0},
        {2026, 0, 1, 0, 0, 0},   {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0},
        {2026, 1, 1, 24, 0, 0},  {2026, 1, 1, 0, 60, 0}, {2026, 1, 1, 0, 0, -1},
        {2026, 300, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(LocalTime::FromFields(c[0], c[1], c[2], c[3], c[4], c[5]))
            << c[0] << "-" << c[1] << "-" << c[2] << " " << c[3] << ":" << c[4] << ":" << c[5];
    }
}

TEST(LocalTimeTest, ParseReadsOnlyTheCommandLineForm) {
    const auto parsed = LocalTime::Parse("2026-12-23T22:30:05");
    // Value() may be called only on a success, so a failed parse has to end the test here.
    ASSERT_TRUE(parsed) << parsed.Error();
    EXPECT_EQ(parsed.Value(), At(2026, 12, 23, 22, 30, 5));

    // "+026-12-23T22:30:00" and "2026-12-23T-1:30:00" are exactly as long as a good text, so a
    // length check followed by an ordinary number parser would let their signs through.
    // "2026-02-30T10:00:00" has the right form and fails on the calendar.
    for (const char* text :
         {"2026-12-23 22:30:00", "2026-12-23T22:30", "2026-02-30T10:00:00", "+026-12-23T22:30:00",
          "2026-1a-23T22:30:00", "2026-12-23T22:30:00Z", "", "2026-12-23T-1:30:00"}) {
        const auto result = LocalTime::Parse(text);
        EXPECT_FALSE(result) << text;
        if (!result) {
            // The message has to quote the rejected text so that the user sees which argument was
            // wrong.
            EXPECT_NE(result.Error().find(text), std::string::npos) << result.Error();
        }
    }
}

TEST(LocalTimeTest, ParseAcceptsOnlyTheSupportedYearsAndSaysWhy) {
    struct Case {
        const char* text;
        bool accepted;
    };
    // Both ends belong to the range: the first second of 1970 and the last of 2200 are accepted,
    // and one second beyond either is refused. FromFields would take all of these years, so the
    // limit belongs to Parse.
    const Case cases[] = {
        {"1970-01-01T00:00:00", true},  {"2200-12-31T23:59:59", true},
        {"1969-12-31T23:59:59", false}, {"2201-01-01T00:00:00", false},
        {"2300-01-01T00:00:00", false}, {"9999-12-31T23:00:00", false},
        {"0001-01-01T00:00:00", false},
    };
    for (const Case& c : cases) {
        const auto result = LocalTime::Parse(c.text);
        EXPECT_EQ(result.IsOk(), c.accepted) << c.text;
        if (!result) {
            EXPECT_NE(result.Error().find("is outside 1970 to 2200"), std::string::npos)
                << result.Error();
        }
    }
}

TEST(LocalTimeTest, EverySupportedTimeAndItsNotificationWeeksConvertToAnInstantAndBack) {
    const ScopedTimeZone zone("Pacific/Kiritimati");  // UTC+14, the earliest of the zones
    for (const char* text : {"1970-01-01T00:00:00", "2200-12-31T23:59:59"}) {
        const LocalTime time = LocalTime::Parse(text).Value();
        // 40 days after 2200-12-31 is 2201-02-09. That is why the check on instants has to reach a
        // year further than Parse does.
        for (const int days : {0, 40}) {
            const LocalTime later = time.AddDays(days);
            // SupportedInstantProblem takes whole seconds while the system clock may count more
            // finely. The parsed times have no fraction, so rounding down loses nothing.
            const auto instant = std::chrono::floor<std::chrono::seconds>(later.ToInstant());
            EXPECT_EQ(LocalTime::FromInstant(instant), later) << later.ToIsoString();
            EXPECT_EQ(LocalTime::SupportedInstantProblem(instant), "") << later.ToIsoString();
        }
    }
}

TEST(LocalTimeTest, StoredTimesOutsideTheSupportedYearsAreNamedAsSuch) {
    EXPECT_EQ(LocalTime::SupportedTicksProblem(At(2026, 12, 23).Ticks()), "");
    // Still fine although Parse stops at 2200, because notifications may be stored for weeks after
    // the last accepted time.
    EXPECT_EQ(LocalTime::SupportedTicksProblem(At(2201, 12, 31).Ticks()), "");
    EXPECT_NE(LocalTime::SupportedTicksProblem(At(2202, 1, 1).Ticks()), "");
    EXPECT_NE(LocalTime::SupportedTicksProblem(At(2300, 1, 1).Ticks()), "");
    EXPECT_NE(LocalTime::SupportedTicksProblem(At(1715, 1, 1).Ticks()), "");
    EXPECT_NE(LocalTime::SupportedTicksProblem(-5), "");
    // As a 64-bit count of nanoseconds about 9.2 thousand million seconds is the most that fits.
    // This value is far larger, so the check has to compare in seconds, without converting to a
    // finer clock first.
    const auto far = std::chrono::sys_seconds(std::chrono::seconds(1'000'000'000'000'000));
    // find returning 0 means that the message begins with this text.
    EXPECT_EQ(LocalTime::SupportedInstantProblem(far).find("the instant 1000000000000000 s lies "
                                                           "outside the years 1970 to 2201"),
              0u);
    // About 2.3 days before 1970, more than a zone offset can make up for, so the local date is in
    // 1969 whatever zone the machine uses.
    EXPECT_NE(LocalTime::SupportedInstantProblem(
                  std::chrono::sys_seconds(std::chrono::seconds(-200'000))),
              "");
}

TEST(LocalTimeTest, TextFormsPadEveryField) {
    EXPECT_EQ(At(2026, 12, 24, 21).ToString(), "12/24/2026 21:00:00");
    EXPECT_EQ(At(5, 3, 4, 1, 2, 3).ToString(), "03/04/0005 01:02:03");
    // The ISO form has a space between date and time, while Parse insists on a T, so this output
    // cannot be fed back to Parse.
    EXPECT_EQ(At(2026, 12, 24, 21).ToIsoString(), "2026-12-24 21:00:00");
    EXPECT_EQ(At(5, 3, 4, 1, 2, 3).ToIsoString(), "0005-03-04 01:02:03");
}

TEST(LocalTimeTest, InstantsUseTheZoneOffsetOfTheirOwnDate) {
    const ScopedTimeZone berlin("Europe/Berlin");
    struct Case {
        LocalTime local;
        // At UTC+1, 21:00 is 20:00 UTC; in July, at UTC+2, 12:00 is 10:00 UTC. Applying today's
        // offset to all dates would put some of the rows an hour out.
        int64_t unixSeconds = 0;
    };
    const Case cases[] = {
        {At(2026, 1, 15, 21), 1'768'507'200},  // winter, UTC+1
        {At(2026, 3, 29, 21), 1'774'810'800},  // the first summer evening, UTC+2
        {At(2026, 7, 1, 12), 1'782'900'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.local.ToIsoString());
        EXPECT_EQ(c.local.ToInstant(), Unix(c.unixSeconds));
        EXPECT_EQ(LocalTime::FromInstant(Unix(c.unixSeconds)), c.local);
    }
    using std::chrono::hours;
    // The same wall-clock time on consecutive days is 23 hours apart when the clocks go forward in
    // between, and 25 when they go back. Code that adds 24 hours to an instant would therefore
    // shift an evening appointment, whereas AddDays does not.
    EXPECT_EQ(At(2026, 3, 29, 21).ToInstant() - At(2026, 3, 28, 21).ToInstant(), hours(23));
    EXPECT_EQ(At(2026, 10, 25, 21).ToInstant() - At(2026, 10, 24, 21).ToInstant(), hours(25));
}

TEST(LocalTimeTest, FromInstantKeepsTheFractionOfASecond) {
    const ScopedTimeZone utc("UTC");
    const auto instant = Unix(0) + std::chrono::milliseconds(1500);
    const LocalTime local = LocalTime::FromInstant(instant);
    // 1.5 seconds are 15,000,000 ticks. Multiplying by 15 before dividing by 10 keeps the sum in
    // integers.
    EXPECT_EQ(local.Ticks(), At(1970, 1, 1).Ticks() + 15 * LocalTime::TICKS_PER_SECOND / 10);
    EXPECT_EQ(local.ToInstant(), instant);
}

TEST(LocalTimeTest, ChangingTheZoneChangesTheLocalReading) {
    const auto instant = Unix(1'782'900'000);
    {
        // Each zone has its own block so that it ends before the next begins. The same instant
        // reads 10:00 in UTC and 19:00 in Tokyo, nine hours ahead, so the zone must be looked up
        // afresh and not remembered from an earlier call.
        const ScopedTimeZone utc("UTC");
        EXPECT_EQ(LocalTime::FromInstant(instant).Hour(), 10);
    }
    {
        const ScopedTimeZone tokyo("Asia/Tokyo");
        EXPECT_EQ(LocalTime::FromInstant(instant).Hour(), 19);
    }
}

}  // namespace
}  // namespace platform
