/*
 * Starts from one well-formed record, swaps a single member for a number its field cannot hold,
 * and expects the conversion to throw an error that contains the case's text. Each case works on
 * its own copy, so no damage carries over to the next.
 */
#include "notifications/NotificationLocalData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace {

// A number that is not a whole one, or does not fit its field, is damage: converting it would cut
// it, wrap it or be undefined.
TEST(NotificationLocalDataTest, NumbersThatDoNotFitTheirFieldAreDamage) {
    struct Case {
        const char* what;
        std::string member;
        const char* error;
    };
    const Case cases[] = {
        {"a fractional index", R"("notificationIndex": 2.5)", "notificationIndex is not a whole"},
        {"an index beyond 32 bits", R"("notificationIndex": 4294967296)", "notificationIndex"},
        {"an index far beyond any number", R"("notificationIndex": 1e300)", "notificationIndex"},
        {"a launch time as a fraction", R"("lastTimePlay": 639337854000000000.5)", "lastTimePlay"},
        {"an id beyond 32 bits",
         R"("notificationIds": {"1": {"id": 4294967297, "fireTimeInTicks": 639337854000000000}})",
         "id is not a whole"},
        {"a fire time far beyond any number",
         R"("dailyNotifications": [{"id": 1, "fireTimeInTicks": 1e300}])", "fireTimeInTicks"},
    };
    const nlohmann::json valid = nlohmann::json::parse(R"({"firstTimePlay": 639337854000000000,
        "notificationIds": {}, "dailyNotifications": [], "lastTimePlay": 639337854000000000,
        "notificationIndex": 0})");
    // The unchanged record must convert first; otherwise a case could throw for a reason unrelated
    // to its own member.
    ASSERT_NO_THROW((void)valid.get<NotificationLocalData>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json record = valid;
        // Replaces the whole top-level member and keeps the rest. The id 4294967297 would wrap to
        // 1 in 32 bits, a plausible id, so only a thrown error reveals the damage.
        record.update(nlohmann::json::parse("{" + c.member + "}"));
        try {
            (void)record.get<NotificationLocalData>();
            ADD_FAILURE() << "read as a record";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

}  // namespace
