/*
 * Checks the printed notification schedule against a real file-backed service in a fresh folder.
 * The clock and the time zone are fixed, so the expected text does not depend on when or where the
 * test runs. The same printer is called on the empty service and again after three sends and one
 * cancel.
 */
#include "root/NotificationSchedule.h"

#include <gtest/gtest.h>

#include <sstream>

#include "notifications/TestEnvironment.h"

namespace {

using platform::LocalTime;

LocalTime At(int year, int month, int day, int hour = 0, int minute = 0) {
    return LocalTime::FromFields(year, month, day, hour, minute).Value();
}

TEST(NotificationScheduleTest, PrintsOneLinePerNotificationInLocalTime) {
    const ScopedTimeZone berlin("Europe/Berlin");
    const TempDir folder;
    platform::SaveStore store(folder.Path());
    platform::FixedLocalClock clock(At(2026, 12, 25, 12));
    platform::FileNotificationService service(store, clock);

    std::ostringstream empty;
    PrintNotificationSchedule(empty, service);
    EXPECT_EQ(empty.str(), "No notifications are scheduled.\n");

    platform::NotificationChannel channel;
    channel.id = "channel_day_1";
    service.RegisterChannel(channel);
    platform::Notification notification;
    // The clock stands at noon on 25 December, so the first time has already passed and prints as
    // Delivered, while the other two still lie ahead.
    for (const auto& [title, fireTime] : {std::pair{"Lock and load", At(2026, 12, 24, 21)},
                                          std::pair{"One more round", At(2026, 12, 26, 21)},
                                          std::pair{"Miss the bang?", At(2026, 12, 27, 21)}}) {
        notification.title = title;
        notification.text = "Fire a few shots.";
        notification.fireTime = fireTime;
        service.Send(notification, channel.id);
    }
    // Ids count up from 1 in the order of sending, so this is the last one; it stays in the list
    // with its state changed.
    service.Cancel(3);

    std::ostringstream out;
    PrintNotificationSchedule(out, service);
    EXPECT_EQ(out.str(),
              "1 | channel_day_1 | 2026-12-24 21:00:00 | Lock and load | Fire a few shots. | "
              "Delivered\n"
              "2 | channel_day_1 | 2026-12-26 21:00:00 | One more round | Fire a few shots. | "
              "Scheduled\n"
              "3 | channel_day_1 | 2026-12-27 21:00:00 | Miss the bang? | Fire a few shots. | "
              "Cancelled\n");
}

}  // namespace
