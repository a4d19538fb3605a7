#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/NotificationService.h"
#include "platform/storage/SaveStore.h"
#include "platform/time/LocalClock.h"

namespace platform {

// What becomes of a kept schedule that cannot be read: set aside for inspection and replaced, or
// left as it is by a run that only reads.
enum class DamagedSchedule { SetAside, Leave };

// One notification as the desktop service keeps it.
struct ScheduledNotification {
    int32_t id = 0;
    std::string channelId;
    Notification notification;
    // The absolute instant of the fire time, fixed when it was sent with the time zone's offset
    // at that date, so a later daylight-saving change moves nothing.
    std::chrono::sys_seconds fireInstant{};
    bool cancelled = false;
};

// The desktop stand-in for the phone's notification service: it shows nothing, but keeps the
// channels and the schedule in a file of the save store, hands out sequential ids that survive a
// restart, and reports each notification as scheduled until its fire time on the clock and as
// delivered from then on. Lives on the main thread.
class FileNotificationService final : public NotificationService {
public:
    static constexpr std::string_view SAVE_KEY = "notification_service.json";
    // The app's whole schedule is a few dozen; a file with more entries than this is not one
    // the app wrote, and is treated as damaged rather than worked through at every start.
    static constexpr size_t MAX_NOTIFICATIONS = 4096;

    // Loads the kept schedule; a damaged file is logged and the service starts with an empty
    // schedule.
    FileNotificationService(SaveStore& store, const LocalClock& clock,
                            DamagedSchedule damaged = DamagedSchedule::SetAside);

    NotificationChannel GetChannel(std::string_view id) const override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int32_t Send(const Notification& notification, std::string_view channelId) override;
    void Cancel(int32_t id) override;
    void CancelAll(const std::vector<int32_t>& ids) override;
    NotificationStatus GetStatus(int32_t id) const override;
    std::vector<int32_t> ScheduledIds() const override;

    // Every notification sent so far, in the order of their ids.
    const std::vector<ScheduledNotification>& Notifications() const { return _state.notifications; }
    const std::vector<NotificationChannel>& Channels() const { return _state.channels; }
    NotificationStatus StatusOf(const ScheduledNotification& notification) const;

    struct State {
        int32_t nextId = 1;
        std::vector<NotificationChannel> channels;
        std::vector<ScheduledNotification> notifications;
    };

private:
    static NotificationStatus StatusAt(const ScheduledNotification& notification,
                                       std::chrono::system_clock::time_point now);
    void Save();
    // The notification's JSON text, encoded when first saved and again after it changes.
    const std::string& Encoded(size_t index);

    SaveStore& _store;
    const LocalClock& _clock;
    State _state;
    // Beside each notification of the state; empty until encoded.
    std::vector<std::string> _encoded;
};

}  // namespace platform
