#include "root/NotificationSchedule.h"

void PrintNotificationSchedule(std::ostream& out,
                               const platform::FileNotificationService& service) {
    if (service.Notifications().empty()) {
        out << "No notifications are scheduled.\n";
        return;
    }
    for (const platform::ScheduledNotification& n : service.Notifications()) {
        // The fire time as this machine's clock will show it, from the instant that was kept.
        const platform::LocalTime fireTime = platform::LocalTime::FromInstant(n.fireInstant);
        out << n.id << " | " << n.channelId << " | " << fireTime.ToIsoString() << " | "
            << n.notification.title << " | " << n.notification.text << " | "
            << platform::NotificationService::StatusName(service.StatusOf(n)) << '\n';
    }
}
