#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "notifications/NotificationLocalData.h"
#include "platform/device/NotificationService.h"
#include "platform/storage/SaveStore.h"
#include "platform/text/Localization.h"
#include "platform/time/LocalClock.h"

// Invites the user back with local notifications: the first launch schedules the evenings of
// days 1, 3, 5 and 7 and the daily evenings of days 8 to 39; later launches only record the
// launch. All of it happens in the constructor.
//
// The record and the notification service's own schedule reach the disk separately, so a launch
// cut short can leave either one behind the other. Every launch within the first week therefore
// squares them: a first launch, or a record that lacks part of the first launch's schedule,
// cancels whatever of ours the service still holds and schedules afresh; a whole record has the
// notifications the service lost sent again and the ones it does not know cancelled.
class AndroidNotificationHelper {
public:
    // A scheduled notification closer than this to its fire time is cancelled.
    static constexpr int64_t CANCEL_THRESHOLD_TICKS = 4 * platform::LocalTime::TICKS_PER_HOUR;
    // The id the record keeps for a notification that was never sent, as the service's Send
    // returns for one it refused.
    static constexpr int32_t NOT_SENT_ID = -1;

    AndroidNotificationHelper(platform::SaveStore& saveStore,
                              platform::NotificationService& notificationService,
                              platform::Localization& localization,
                              const platform::LocalClock& clock);
    AndroidNotificationHelper(const AndroidNotificationHelper&) = delete;
    AndroidNotificationHelper& operator=(const AndroidNotificationHelper&) = delete;

private:
    void LoadLocalData();
    void CheckAndScheduleNotification();
    void ScheduleNextNotificationForDay(int32_t day, int32_t textIndex);
    void RefreshDailyNotification();
    platform::NotificationChannel GetOrCreateChannel(const std::string& channelId);
    std::pair<std::string, std::string> PickNotificationTitle(int32_t index);
    platform::LocalTime GetNotificationTimeFromFirstTimePlay(int32_t day) const;
    void DisableNotificationIfToClose(const NotificationData& notification);
    void SaveData();

    bool ScheduleIsWhole() const;
    void CompleteSchedule();
    void CancelScheduledExcept(const std::set<int32_t>& kept);
    void SendAgain(NotificationData& lost, const std::string& channelId, int32_t textIndex);

    platform::Notification MakeNotification(const std::pair<std::string, std::string>& texts,
                                            platform::LocalTime fireTime) const;
    void LogScheduled(const platform::Notification& notification) const;
    int32_t DaysSinceFirstPlay() const;
    void Write(std::string_view text) const;

    NotificationLocalData _notificationLocalData;
    const std::string DebugTag = "AndroidNotificationHelper";
    const std::string LocalFilePath = "notification.dat";

    platform::SaveStore& _saveStore;
    platform::NotificationService& _notificationService;
    platform::Localization& _localization;
    const platform::LocalClock& _clock;
};
