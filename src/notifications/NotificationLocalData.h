#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "notifications/NotificationData.h"
#include "platform/time/LocalClock.h"

// The notification file: when the app was first and last launched and what it scheduled.
struct NotificationLocalData {
    int64_t firstTimePlay = 0;
    std::map<int32_t, NotificationData> notificationIds;
    std::vector<NotificationData> dailyNotifications;
    int64_t lastTimePlay = 0;
    int32_t notificationIndex = 0;

    // A record of a first launch: both times are the clock's one reading.
    static NotificationLocalData New(const platform::LocalClock& clock);

    bool operator==(const NotificationLocalData&) const = default;
};

// The day numbers of notificationIds are written as the keys of a JSON object.
void to_json(nlohmann::json& j, const NotificationLocalData& data);
void from_json(const nlohmann::json& j, NotificationLocalData& data);
