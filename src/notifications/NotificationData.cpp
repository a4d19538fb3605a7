/*
 * Writes a notification as a JSON object with two whole numbers and reads it back; both keys are
 * required, since at() throws without them.
 */
#include "notifications/NotificationData.h"

#include <nlohmann/json.hpp>

#include "platform/base/Json.h"

void to_json(nlohmann::json& j, const NotificationData& data) {
    j = {{"id", data.id}, {"fireTimeInTicks", data.fireTimeInTicks}};
}

void from_json(const nlohmann::json& j, NotificationData& data) {
    data.id = platform::WholeNumber<int32_t>(j.at("id"), "id");
    data.fireTimeInTicks =
        platform::WholeNumber<int64_t>(j.at("fireTimeInTicks"), "fireTimeInTicks");
}
