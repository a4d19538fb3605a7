#include "platform/desktop/FileNotificationService.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_set>

#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace platform {

NLOHMANN_JSON_SERIALIZE_ENUM(NotificationImportance, {{NotificationImportance::Default, "default"},
                                                      {NotificationImportance::None, "none"},
                                                      {NotificationImportance::Low, "low"},
                                                      {NotificationImportance::High, "high"}})

NLOHMANN_JSON_SERIALIZE_ENUM(LockScreenVisibility, {{LockScreenVisibility::Private, "private"},
                                                    {LockScreenVisibility::Secret, "secret"},
                                                    {LockScreenVisibility::Public, "public"}})

void to_json(nlohmann::json& j, const NotificationChannel& c) {
    j = {{"id", c.id},
         {"name", c.name},
         {"description", c.description},
         {"importance", c.importance},
         {"canBypassDnd", c.canBypassDnd},
         {"canShowBadge", c.canShowBadge},
         {"enableLights", c.enableLights},
         {"enableVibration", c.enableVibration},
         {"vibrationPattern", c.vibrationPattern},
         {"lockScreenVisibility", c.lockScreenVisibility}};
}

void from_json(const nlohmann::json& j, NotificationChannel& c) {
    j.at("id").get_to(c.id);
    j.at("name").get_to(c.name);
    j.at("description").get_to(c.description);
    j.at("importance").get_to(c.importance);
    j.at("canBypassDnd").get_to(c.canBypassDnd);
    j.at("canShowBadge").get_to(c.canShowBadge);
    j.at("enableLights").get_to(c.enableLights);
    j.at("enableVibration").get_to(c.enableVibration);
    const nlohmann::json& pattern = j.at("vibrationPattern");
    if (!pattern.is_array())
        throw std::invalid_argument("vibrationPattern is not a list");
    c.vibrationPattern.clear();
    for (const nlohmann::json& step : pattern)
        c.vibrationPattern.push_back(WholeNumber<int64_t>(step, "a vibration step"));
    j.at("lockScreenVisibility").get_to(c.lockScreenVisibility);
}

void to_json(nlohmann::json& j, const ScheduledNotification& s) {
    const Notification& n = s.notification;
    j = {{"id", s.id},
         {"channelId", s.channelId},
         {"title", n.title},
         {"text", n.text},
         {"smallIcon", n.smallIcon},
         {"largeIcon", n.largeIcon},
         {"fireTimeInTicks", n.fireTime.Ticks()},
         {"fireInstant", s.fireInstant.time_since_epoch().count()},
         {"number", n.number},
         {"shouldAutoCancel", n.shouldAutoCancel},
         {"showInForeground", n.showInForeground},
         {"cancelled", s.cancelled}};
}

void from_json(const nlohmann::json& j, ScheduledNotification& s) {
    Notification& n = s.notification;
    s.id = WholeNumber<int32_t>(j.at("id"), "id");
    j.at("channelId").get_to(s.channelId);
    j.at("title").get_to(n.title);
    j.at("text").get_to(n.text);
    j.at("smallIcon").get_to(n.smallIcon);
    j.at("largeIcon").get_to(n.largeIcon);
    const auto ticks = WholeNumber<int64_t>(j.at("fireTimeInTicks"), "fireTimeInTicks");
    if (const std::string problem = LocalTime::SupportedTicksProblem(ticks); !problem.empty())
        throw std::out_of_range("fireTimeInTicks: " + problem);
    n.fireTime = LocalTime::FromTicks(ticks);
    s.fireInstant = std::chrono::sys_seconds(
        std::chrono::seconds(WholeNumber<int64_t>(j.at("fireInstant"), "fireInstant")));
    if (const std::string problem = LocalTime::SupportedInstantProblem(s.fireInstant);
        !problem.empty())
        throw std::out_of_range("fireInstant: " + problem);
    n.number = WholeNumber<int32_t>(j.at("number"), "number");
    j.at("shouldAutoCancel").get_to(n.shouldAutoCancel);
    j.at("showInForeground").get_to(n.showInForeground);
    j.at("cancelled").get_to(s.cancelled);
}

void to_json(nlohmann::json& j, const FileNotificationService::State& s) {
    j = {{"nextId", s.nextId}, {"channels", s.channels}, {"notifications", s.notifications}};
}

void from_json(const nlohmann::json& j, FileNotificationService::State& s) {
    s.nextId = WholeNumber<int32_t>(j.at("nextId"), "nextId");
    j.at("channels").get_to(s.channels);
    const nlohmann::json& notifications = j.at("notifications");
    if (notifications.is_array() &&
        notifications.size() > FileNotificationService::MAX_NOTIFICATIONS)
        throw std::length_error(std::to_string(notifications.size()) +
                                " notifications, more than the " +
                                std::to_string(FileNotificationService::MAX_NOTIFICATIONS) +
                                " any schedule of the app holds");
    notifications.get_to(s.notifications);
    constexpr int32_t lastId = std::numeric_limits<int32_t>::max() - 1;
    if (s.nextId < 1 || s.nextId > lastId)
        throw std::out_of_range("nextId " + std::to_string(s.nextId) + " is out of range");
    for (const auto& n : s.notifications) {
        if (n.id < 1 || n.id > lastId)
            throw std::out_of_range("notification id " + std::to_string(n.id) + " is out of range");
    }
}

FileNotificationService::FileNotificationService(SaveStore& store, const LocalClock& clock,
                                                 DamagedSchedule damaged)
    : _store(store), _clock(clock) {
    if (!_store.Exists(SAVE_KEY))
        return;
    auto loaded = _store.Load<State>(SAVE_KEY);
    if (!loaded) {
        EngineLog::Error("FileNotificationService: cannot read " + std::string(SAVE_KEY) + ": " +
                         loaded.Error() + "; starting with no notifications");
        if (damaged == DamagedSchedule::SetAside)
            _store.MoveAside(SAVE_KEY, ".damaged");
        return;
    }
    _state = std::move(loaded.Value());
    // A hand-edited counter must never hand out an id that is already taken.
    for (const auto& n : _state.notifications)
        _state.nextId = std::max(_state.nextId, n.id + 1);
    _state.nextId = std::max(_state.nextId, 1);
}

NotificationChannel FileNotificationService::GetChannel(std::string_view id) const {
    const auto found = std::find_if(_state.channels.begin(), _state.channels.end(),
                                    [&](const NotificationChannel& c) { return c.id == id; });
    return found != _state.channels.end() ? *found : NotificationChannel{};
}

void FileNotificationService::RegisterChannel(const NotificationChannel& channel) {
    assert(!channel.id.empty() && "RegisterChannel needs a channel id");
    const auto found =
        std::find_if(_state.channels.begin(), _state.channels.end(),
                     [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (found != _state.channels.end())
        *found = channel;
    else
        _state.channels.push_back(channel);
    Save();
}

int32_t FileNotificationService::Send(const Notification& notification,
                                      std::string_view channelId) {
    if (GetChannel(channelId).id.empty()) {
        EngineLog::Error("FileNotificationService: not sent \"" + notification.title +
                         "\": no channel \"" + std::string(channelId) + "\"");
        return -1;
    }
    assert(_state.nextId < std::numeric_limits<int32_t>::max() && "notification ids ran out");
    ScheduledNotification scheduled;
    scheduled.id = _state.nextId++;
    scheduled.channelId = std::string(channelId);
    scheduled.notification = notification;
    scheduled.fireInstant =
        std::chrono::floor<std::chrono::seconds>(notification.fireTime.ToInstant());
    _state.notifications.push_back(std::move(scheduled));
    Save();
    return _state.notifications.back().id;
}

void FileNotificationService::Cancel(int32_t id) {
    CancelAll({id});
}

// One pass over the schedule and one save, however many there are.
void FileNotificationService::CancelAll(const std::vector<int32_t>& ids) {
    const std::unordered_set<int32_t> cancelling(ids.begin(), ids.end());
    bool changed = false;
    for (size_t i = 0; i < _state.notifications.size(); ++i) {
        ScheduledNotification& n = _state.notifications[i];
        if (!n.cancelled && cancelling.contains(n.id)) {
            n.cancelled = true;
            if (i < _encoded.size())
                _encoded[i].clear();
            changed = true;
        }
    }
    if (changed)
        Save();
}

NotificationStatus FileNotificationService::GetStatus(int32_t id) const {
    const auto found = std::find_if(_state.notifications.begin(), _state.notifications.end(),
                                    [id](const ScheduledNotification& n) { return n.id == id; });
    return found != _state.notifications.end() ? StatusOf(*found) : NotificationStatus::Unknown;
}

std::vector<int32_t> FileNotificationService::ScheduledIds() const {
    // One reading of the clock for the whole list: each is a trip through the time zone and
    // back, and the list is as long as the schedule.
    const std::chrono::system_clock::time_point now = _clock.Now().ToInstant();
    std::vector<int32_t> ids;
    for (const ScheduledNotification& n : _state.notifications) {
        if (StatusAt(n, now) == NotificationStatus::Scheduled)
            ids.push_back(n.id);
    }
    return ids;
}

NotificationStatus FileNotificationService::StatusOf(
    const ScheduledNotification& notification) const {
    if (notification.cancelled)
        return NotificationStatus::Cancelled;  // without a look at the clock
    return StatusAt(notification, _clock.Now().ToInstant());
}

NotificationStatus FileNotificationService::StatusAt(const ScheduledNotification& notification,
                                                     std::chrono::system_clock::time_point now) {
    if (notification.cancelled)
        return NotificationStatus::Cancelled;
    return now < notification.fireInstant ? NotificationStatus::Scheduled
                                          : NotificationStatus::Delivered;
}

namespace {

std::string Dump(const nlohmann::json& value) {
    // As the save store writes a record: invalid UTF-8 replaced rather than failing the save.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

const std::string& FileNotificationService::Encoded(size_t index) {
    if (_encoded.size() < _state.notifications.size())
        _encoded.resize(_state.notifications.size());
    std::string& text = _encoded[index];
    if (text.empty())
        text = Dump(nlohmann::json(_state.notifications[index]));
    return text;
}

// The schedule is saved whole at every change, and the first launch sends three dozen
// notifications one by one: each notification's text is kept, so a save encodes only what
// changed. The bytes are those of the whole state encoded at once (its keys in order).
void FileNotificationService::Save() {
    std::string bytes;
    try {
        bytes = R"({"channels":)" + Dump(nlohmann::json(_state.channels)) + R"(,"nextId":)" +
                std::to_string(_state.nextId) + R"(,"notifications":[)";
        for (size_t i = 0; i < _state.notifications.size(); ++i) {
            if (i > 0)
                bytes += ',';
            bytes += Encoded(i);
        }
        bytes += "]}";
    } catch (const std::exception&) {
        // The store encodes it again and reports why it cannot.
        _store.SaveAsync(SAVE_KEY, _state);
        return;
    }
    _store.SaveBytesAsync(SAVE_KEY, std::move(bytes));
}

}  // namespace platform
