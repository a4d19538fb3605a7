#include "notifications/NotificationData.h"

#include <nlohmann/json.hpp>

void to_json(nlohmann::json& j, const NotificationData& data) {
    j = {{"id", data.id}, {"fireTimeInTicks", data.fireTimeInTicks}};
}

void from_json(const nlohmann::json& j, NotificationData& data) {
    j.at("id").get_to(data.id);
    j.at("fireTimeInTicks").get_to(data.fireTimeInTicks);
}
