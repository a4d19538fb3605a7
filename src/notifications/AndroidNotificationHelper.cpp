#include "notifications/AndroidNotificationHelper.h"

#include <fmt/format.h>

#include "platform/base/Log.h"

using platform::LocalTime;

AndroidNotificationHelper::AndroidNotificationHelper(
    platform::SaveStore& saveStore, platform::NotificationService& notificationService,
    platform::Localization& localization, const platform::LocalClock& clock)
    : _saveStore(saveStore),
      _notificationService(notificationService),
      _localization(localization),
      _clock(clock) {
    LoadLocalData();
    CheckAndScheduleNotification();
}

void AndroidNotificationHelper::LoadLocalData() {
    bool loaded = false;
    if (_saveStore.Exists(LocalFilePath)) {
        auto record = _saveStore.Load<NotificationLocalData>(LocalFilePath);
        if (record) {
            _notificationLocalData = std::move(record.Value());
            _notificationLocalData.lastTimePlay = _clock.Now().Ticks();
            SaveData();
            loaded = true;
        } else {
            platform::Log::Warning(DebugTag + "Cannot read " + LocalFilePath + ": " +
                                   record.Error() + "; this launch counts as the first");
            // Kept beside the new record so that what went wrong can still be looked at.
            _saveStore.MoveAside(LocalFilePath, ".damaged");
        }
    }
    if (!loaded) {
        _notificationLocalData = NotificationLocalData::New(_clock);
        SaveData();
    }
}

void AndroidNotificationHelper::SaveData() {
    _saveStore.SaveAsync(LocalFilePath, _notificationLocalData);
}

int32_t AndroidNotificationHelper::DaysSinceFirstPlay() const {
    const int64_t span = _clock.Now().Ticks() - _notificationLocalData.firstTimePlay;
    return static_cast<int32_t>(span / LocalTime::TICKS_PER_DAY);
}

void AndroidNotificationHelper::CheckAndScheduleNotification() {
    if (DaysSinceFirstPlay() >= 7) {
        Write("Create Daily Notification for next day");
        return;
    }
    if (_notificationLocalData.firstTimePlay != _notificationLocalData.lastTimePlay)
        return;
    ScheduleNextNotificationForDay(1, 0);
    ScheduleNextNotificationForDay(3, 1);
    ScheduleNextNotificationForDay(5, 2);
    ScheduleNextNotificationForDay(7, 3);
    RefreshDailyNotification();
}

LocalTime AndroidNotificationHelper::GetNotificationTimeFromFirstTimePlay(int32_t day) const {
    return LocalTime::FromTicks(_notificationLocalData.firstTimePlay)
        .Date()
        .AddTicks(21 * LocalTime::TICKS_PER_HOUR)
        .AddDays(day);
}

std::pair<std::string, std::string> AndroidNotificationHelper::PickNotificationTitle(
    int32_t index) {
    Write("startTitleIndex: " + std::to_string(index));
    return {_localization.GetTermTranslation("noti_title_" + std::to_string(index)),
            _localization.GetTermTranslation("noti_message_" + std::to_string(index))};
}

platform::NotificationChannel AndroidNotificationHelper::GetOrCreateChannel(
    const std::string& channelId) {
    platform::NotificationChannel channel = _notificationService.GetChannel(channelId);
    if (!channel.id.empty())
        return channel;
    Write("Create Notification Channel: " + channelId);
    channel.id = channelId;
    channel.name = channelId;
    channel.description = "Generic notifications";
    channel.importance = platform::NotificationImportance::High;
    channel.canBypassDnd = true;
    channel.canShowBadge = true;
    channel.enableLights = true;
    channel.enableVibration = true;
    channel.vibrationPattern.clear();
    channel.lockScreenVisibility = platform::LockScreenVisibility::Public;
    _notificationService.RegisterChannel(channel);
    return channel;
}

platform::Notification AndroidNotificationHelper::MakeNotification(
    const std::pair<std::string, std::string>& texts, LocalTime fireTime) const {
    platform::Notification notification;
    notification.title = texts.first;
    notification.text = texts.second;
    notification.smallIcon = "icon_0";
    notification.largeIcon = "icon_1";
    notification.fireTime = fireTime;
    notification.number = 1;
    notification.shouldAutoCancel = true;
    notification.showInForeground = false;
    return notification;
}

void AndroidNotificationHelper::LogScheduled(const platform::Notification& notification) const {
    Write("Title: " + notification.title);
    Write("Text: " + notification.text);
    Write("FireTime: " + notification.fireTime.ToString());
}

void AndroidNotificationHelper::ScheduleNextNotificationForDay(int32_t day, int32_t textIndex) {
    Write("ScheduleNextNotification For day " + std::to_string(day));
    Write("Get channel ...");
    const platform::NotificationChannel channel =
        GetOrCreateChannel("channel_day_" + std::to_string(day));
    Write("Channel: " + channel.id);
    Write("Create new notification!");

    const platform::Notification notification = MakeNotification(
        PickNotificationTitle(textIndex), GetNotificationTimeFromFirstTimePlay(day));
    const int32_t id = _notificationService.Send(notification, channel.id);
    _notificationLocalData.notificationIds[day] = {id, notification.fireTime.Ticks()};
    LogScheduled(notification);
    SaveData();
}

void AndroidNotificationHelper::RefreshDailyNotification() {
    for (const NotificationData& daily : _notificationLocalData.dailyNotifications)
        _notificationService.Cancel(daily.id);

    const int32_t elapsedDays = DaysSinceFirstPlay();
    _notificationLocalData.dailyNotifications.clear();
    for (int32_t k = 0; k < 32; ++k) {
        const int32_t day = elapsedDays + 8 + k;
        const int32_t textIndex = (elapsedDays + 4 + k) % 10;
        Write("ScheduleNextNotification For day " + std::to_string(day));
        const platform::NotificationChannel channel = GetOrCreateChannel("daily_channel");
        const platform::Notification notification = MakeNotification(
            PickNotificationTitle(textIndex), GetNotificationTimeFromFirstTimePlay(day));
        const int32_t id = _notificationService.Send(notification, channel.id);
        _notificationLocalData.dailyNotifications.push_back({id, notification.fireTime.Ticks()});
        LogScheduled(notification);
    }

    for (const NotificationData& daily : _notificationLocalData.dailyNotifications)
        DisableNotificationIfToClose(daily);
    SaveData();
}

void AndroidNotificationHelper::DisableNotificationIfToClose(const NotificationData& notification) {
    const platform::NotificationStatus status = _notificationService.GetStatus(notification.id);
    Write(fmt::format("Found Notifi id:{0} with status:{1} ", notification.id,
                      platform::NotificationService::StatusName(status)));
    if (status != platform::NotificationStatus::Scheduled)
        return;
    const int64_t diff = notification.fireTimeInTicks - _clock.Now().Ticks();
    Write("Diff from fire time: " + std::to_string(diff));
    if (diff < 0) {
        Write("Notification is out of time: Cancel notification");
        _notificationService.Cancel(notification.id);
    } else if (diff < CANCEL_THRESHOLD_TICKS) {
        Write("Cancel notification: diffFromFireTime below threshold (4h)");
        _notificationService.Cancel(notification.id);
    }
}

void AndroidNotificationHelper::Write(std::string_view text) const {
    platform::Log::Info(DebugTag + std::string(text));
}
