#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

// One notification that the app scheduled: the id the notification service gave it and its
// local fire time in ticks.
struct NotificationData {
    int32_t id = 0;
    int64_t fireTimeInTicks = 0;

    bool operator==(const NotificationData&) const = default;
};

void to_json(nlohmann::json& j, const NotificationData& data);
void from_json(const nlohmann::json& j, NotificationData& data);
