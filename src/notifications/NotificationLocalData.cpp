/*
 * Converts the notification record to and from JSON and makes the record of a first launch.
 * Reading is strict: a missing key, an unsupported time or a malformed day key throws, which can
 * leave the target partly filled.
 */
#include "notifications/NotificationLocalData.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/base/Json.h"

namespace {

// Checks the range as well as the type, so a time the calendar code cannot handle is refused here,
// with the field's name in the message.
int64_t ReadTicks(const nlohmann::json& j, const char* name) {
    const auto ticks = platform::WholeNumber<int64_t>(j.at(name), name);
    if (const std::string problem = platform::LocalTime::SupportedTicksProblem(ticks);
        !problem.empty())
        throw std::out_of_range(std::string(name) + ": " + problem);
    return ticks;
}

}  // namespace

NotificationLocalData NotificationLocalData::New(const platform::LocalClock& clock) {
    NotificationLocalData data;
    data.firstTimePlay = clock.Now().Ticks();
    data.lastTimePlay = data.firstTimePlay;
    return data;
}

void to_json(nlohmann::json& j, const NotificationLocalData& data) {
    // Made an object explicitly, because a default json value is null and an empty map would be
    // written that way.
    nlohmann::json ids = nlohmann::json::object();
    for (const auto& [day, notification] : data.notificationIds)
        ids[std::to_string(day)] = notification;
    j = {{"firstTimePlay", data.firstTimePlay},
         {"notificationIds", std::move(ids)},
         {"dailyNotifications", data.dailyNotifications},
         {"lastTimePlay", data.lastTimePlay},
         {"notificationIndex", data.notificationIndex}};
}

void from_json(const nlohmann::json& j, NotificationLocalData& data) {
    data.firstTimePlay = ReadTicks(j, "firstTimePlay");
    data.notificationIds.clear();
    for (const auto& [key, notification] : j.at("notificationIds").items()) {
        int32_t day = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), day);
        // from_chars stops at the first character that is no digit, so "7x" would pass as 7
        // without the test of end.
        if (error != std::errc() || end != key.data() + key.size())
            throw std::invalid_argument("notificationIds key \"" + platform::Excerpt(key) +
                                        "\" is not a day number");
        data.notificationIds.emplace(day, notification.get<NotificationData>());
    }
    j.at("dailyNotifications").get_to(data.dailyNotifications);
    data.lastTimePlay = ReadTicks(j, "lastTimePlay");
    data.notificationIndex =
        platform::WholeNumber<int32_t>(j.at("notificationIndex"), "notificationIndex");
}
