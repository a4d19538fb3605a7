#include "platform/desktop/FileNotificationService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "notifications/TestEnvironment.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

LocalTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return LocalTime::FromFields(year, month, day, hour, minute, second).Value();
}

NotificationChannel Channel(const std::string& id) {
    NotificationChannel channel;
    channel.id = id;
    channel.name = "Name of " + id;
    channel.description = "Generic notifications";
    channel.importance = NotificationImportance::High;
    channel.canBypassDnd = true;
    channel.canShowBadge = true;
    channel.enableLights = true;
    channel.enableVibration = true;
    channel.vibrationPattern = {0, 250, 100, 250};
    channel.lockScreenVisibility = LockScreenVisibility::Public;
    return channel;
}

Notification Evening(LocalTime fireTime, std::string title = "Title") {
    Notification notification;
    notification.title = std::move(title);
    notification.text = "Text";
    notification.smallIcon = "icon_0";
    notification.largeIcon = "icon_1";
    notification.fireTime = fireTime;
    notification.number = 1;
    notification.shouldAutoCancel = true;
    notification.showInForeground = false;
    return notification;
}

class FileNotificationServiceTest : public ::testing::Test {
protected:
    // Stands for a restart of the app: everything written so far is on disk, and a new store
    // and service read it back.
    void Restart() {
        _service.reset();
        _store->Flush();
        _store = std::make_unique<SaveStore>(_folder.Path());
        _service = std::make_unique<FileNotificationService>(*_store, _clock);
    }

    FileNotificationService& Service() { return *_service; }

    const ScopedTimeZone _zone{"Europe/Berlin"};
    const TempDir _folder;
    FixedLocalClock _clock{At(2026, 12, 23, 22, 30)};
    std::unique_ptr<SaveStore> _store = std::make_unique<SaveStore>(_folder.Path());
    std::unique_ptr<FileNotificationService> _service =
        std::make_unique<FileNotificationService>(*_store, _clock);
};

TEST_F(FileNotificationServiceTest, StatusFollowsTheClock) {
    Service().RegisterChannel(Channel("daily_channel"));
    const int32_t kept = Service().Send(Evening(At(2026, 12, 24, 21)), "daily_channel");
    const int32_t cancelled = Service().Send(Evening(At(2026, 12, 24, 21)), "daily_channel");
    Service().Cancel(cancelled);

    struct Case {
        LocalTime now;
        NotificationStatus kept = NotificationStatus::Scheduled;
    };
    const Case cases[] = {
        {At(2026, 12, 23, 22, 30), NotificationStatus::Scheduled},
        {At(2026, 12, 24, 20, 59, 59), NotificationStatus::Scheduled},
        {At(2026, 12, 24, 21), NotificationStatus::Delivered},
        {At(2027, 2, 1), NotificationStatus::Delivered},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.ToIsoString());
        _clock.Set(c.now);
        EXPECT_EQ(Service().GetStatus(kept), c.kept);
        EXPECT_EQ(Service().GetStatus(cancelled), NotificationStatus::Cancelled);
        EXPECT_EQ(Service().GetStatus(kept + 100), NotificationStatus::Unknown);
        const bool toFire = c.kept == NotificationStatus::Scheduled;
        EXPECT_EQ(Service().ScheduledIds(),
                  toFire ? std::vector<int32_t>{kept} : std::vector<int32_t>{});
    }
    // Cancelling a delivered notification still ends it, and an unknown id is ignored.
    Service().Cancel(kept);
    Service().Cancel(999);
    EXPECT_EQ(Service().GetStatus(kept), NotificationStatus::Cancelled);
}

TEST_F(FileNotificationServiceTest, TheFireInstantUsesTheOffsetOfTheFireDate) {
    Service().RegisterChannel(Channel("daily_channel"));
    // Sent in winter for the first evening of summer time, 21:00 at UTC+2.
    _clock.Set(At(2026, 3, 20, 12));
    const int32_t id = Service().Send(Evening(At(2026, 3, 29, 21)), "daily_channel");
    EXPECT_EQ(Service().Notifications().back().fireInstant.time_since_epoch().count(),
              1'774'810'800);
    _clock.Set(At(2026, 3, 29, 20, 59, 59));
    EXPECT_EQ(Service().GetStatus(id), NotificationStatus::Scheduled);
    _clock.Set(At(2026, 3, 29, 21));
    EXPECT_EQ(Service().GetStatus(id), NotificationStatus::Delivered);
}

TEST_F(FileNotificationServiceTest, ChannelsAreFoundByIdAndReplacedByTheirId) {
    EXPECT_TRUE(Service().GetChannel("daily_channel").id.empty());
    Service().RegisterChannel(Channel("daily_channel"));
    Service().RegisterChannel(Channel("channel_day_1"));
    NotificationChannel changed = Channel("daily_channel");
    changed.description = "Changed";
    Service().RegisterChannel(changed);

    EXPECT_EQ(Service().Channels().size(), 2u);
    EXPECT_EQ(Service().GetChannel("daily_channel").description, "Changed");
    EXPECT_EQ(Service().GetChannel("channel_day_1").vibrationPattern,
              Channel("x").vibrationPattern);
    EXPECT_TRUE(Service().GetChannel("channel_day_2").id.empty());
}

TEST_F(FileNotificationServiceTest, SendingOnAnUnknownChannelIsRefusedAndLogged) {
    const LogCapture capture;
    EXPECT_EQ(Service().Send(Evening(At(2026, 12, 24, 21), "Lonely"), "nowhere"), -1);
    EXPECT_TRUE(Service().Notifications().empty());
    EXPECT_TRUE(capture.Contains("nowhere"));
    EXPECT_TRUE(capture.Contains("Lonely"));
}

TEST_F(FileNotificationServiceTest, EverythingSurvivesARestartAndIdsGoOn) {
    Service().RegisterChannel(Channel("channel_day_1"));
    EXPECT_EQ(Service().Send(Evening(At(2026, 12, 24, 21), "First"), "channel_day_1"), 1);
    EXPECT_EQ(Service().Send(Evening(At(2026, 12, 25, 21), "Second"), "channel_day_1"), 2);
    Service().Cancel(2);
    const auto before = Service().Notifications();

    Restart();

    ASSERT_EQ(Service().Channels().size(), 1u);
    const NotificationChannel channel = Service().GetChannel("channel_day_1");
    const NotificationChannel expected = Channel("channel_day_1");
    EXPECT_EQ(channel.name, expected.name);
    EXPECT_EQ(channel.description, expected.description);
    EXPECT_EQ(channel.importance, expected.importance);
    EXPECT_EQ(channel.canBypassDnd, expected.canBypassDnd);
    EXPECT_EQ(channel.canShowBadge, expected.canShowBadge);
    EXPECT_EQ(channel.enableLights, expected.enableLights);
    EXPECT_EQ(channel.enableVibration, expected.enableVibration);
    EXPECT_EQ(channel.vibrationPattern, expected.vibrationPattern);
    EXPECT_EQ(channel.lockScreenVisibility, expected.lockScreenVisibility);

    const auto& after = Service().Notifications();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(i);
        const Notification& a = after[i].notification;
        const Notification& b = before[i].notification;
        EXPECT_EQ(after[i].id, before[i].id);
        EXPECT_EQ(after[i].channelId, before[i].channelId);
        EXPECT_EQ(after[i].fireInstant, before[i].fireInstant);
        EXPECT_EQ(after[i].cancelled, before[i].cancelled);
        EXPECT_EQ(a.title, b.title);
        EXPECT_EQ(a.text, b.text);
        EXPECT_EQ(a.smallIcon, b.smallIcon);
        EXPECT_EQ(a.largeIcon, b.largeIcon);
        EXPECT_EQ(a.fireTime, b.fireTime);
        EXPECT_EQ(a.number, b.number);
        EXPECT_EQ(a.shouldAutoCancel, b.shouldAutoCancel);
        EXPECT_EQ(a.showInForeground, b.showInForeground);
    }
    EXPECT_EQ(Service().GetStatus(1), NotificationStatus::Scheduled);
    EXPECT_EQ(Service().GetStatus(2), NotificationStatus::Cancelled);
    EXPECT_EQ(Service().Send(Evening(At(2026, 12, 26, 21)), "channel_day_1"), 3);
}

// Each notification's text is kept between saves: the file must still be the whole schedule as
// one encoding of it writes it, with a change to a notification already saved in it.
TEST_F(FileNotificationServiceTest, TheKeptFileIsTheWholeScheduleAfterEveryChange) {
    const auto kept = [this] {
        _store->Flush();
        std::ifstream in(_folder.Path() / FileNotificationService::SAVE_KEY, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    Service().RegisterChannel(Channel("channel_day_1"));
    Service().Send(Evening(At(2026, 12, 24, 21), "First"), "channel_day_1");
    Service().Send(Evening(At(2026, 12, 25, 21), "Bad \xff text"), "channel_day_1");
    Service().Send(Evening(At(2026, 12, 26, 21), "Third"), "channel_day_1");
    Service().Cancel(2);
    const std::string bytes = kept();
    const nlohmann::json file = nlohmann::json::parse(bytes);
    EXPECT_EQ(file.dump(), bytes) << "the keys in order, no spaces, as one encoding writes them";
    EXPECT_EQ(file["nextId"], 4);
    ASSERT_EQ(file["notifications"].size(), 3u);
    EXPECT_EQ(file["notifications"][1]["cancelled"], true) << "a change to a saved notification";
    EXPECT_EQ(file["notifications"][1]["title"], "Bad \xef\xbf\xbd text");
    EXPECT_EQ(file["notifications"][2]["cancelled"], false);
    EXPECT_EQ(file["channels"][0]["id"], "channel_day_1");

    Restart();
    Service().Send(Evening(At(2026, 12, 27, 21), "Fourth"), "channel_day_1");
    const nlohmann::json again = nlohmann::json::parse(kept());
    ASSERT_EQ(again["notifications"].size(), 4u) << "the loaded schedule saved with the new one";
    EXPECT_EQ(again["notifications"][1]["cancelled"], true);
    EXPECT_EQ(again["notifications"][3]["title"], "Fourth");
}

TEST_F(FileNotificationServiceTest, ADamagedFileIsSetAsideAndTheScheduleStartsEmpty) {
    const char* damaged[] = {
        "{not json",
        R"({"nextId": 1, "channels": [], "notifications": [{"id": "one"}]})",
        R"({"nextId": 1, "channels": [{"id": "x"}], "notifications": []})",
        R"({"nextId": -4, "channels": [], "notifications": []})",
        R"({"nextId": 2147483647, "channels": [], "notifications": []})",
        R"({"nextId": 1.5, "channels": [], "notifications": []})",
        R"({"nextId": 1, "notifications": [], "channels": [{"id": "x", "name": "", "description":
            "", "importance": "low", "canBypassDnd": false, "canShowBadge": false, "enableLights":
            false, "enableVibration": true, "vibrationPattern": [0, 2.5e300],
            "lockScreenVisibility": "public"}]})",
        // Times the system clock cannot hold: the instant alone, then the local time.
        R"({"nextId": 2, "channels": [], "notifications": [{"id": 1, "channelId": "c",
            "title": "T", "text": "X", "smallIcon": "i", "largeIcon": "j",
            "fireTimeInTicks": 639337428000000000, "fireInstant": 1000000000000000,
            "number": 1, "shouldAutoCancel": true, "showInForeground": false,
            "cancelled": false}]})",
        R"({"nextId": 2, "channels": [], "notifications": [{"id": 1, "channelId": "c",
            "title": "T", "text": "X", "smallIcon": "i", "largeIcon": "j",
            "fireTimeInTicks": 725563584000000000, "fireInstant": 1798146000,
            "number": 1, "shouldAutoCancel": true, "showInForeground": false,
            "cancelled": false}]})",
    };
    for (const char* bytes : damaged) {
        SCOPED_TRACE(bytes);
        _service.reset();
        _store->Flush();
        _folder.Write(FileNotificationService::SAVE_KEY, bytes);
        const LogCapture capture;
        Restart();
        EXPECT_TRUE(Service().Notifications().empty());
        EXPECT_TRUE(Service().Channels().empty());
        EXPECT_TRUE(capture.Contains(std::string(FileNotificationService::SAVE_KEY)));
        const std::string key(FileNotificationService::SAVE_KEY);
        EXPECT_TRUE(capture.Contains(key + " set aside as " +
                                     (_folder.Path() / (key + ".damaged-")).string()));
        Service().RegisterChannel(Channel("daily_channel"));
        EXPECT_EQ(Service().Send(Evening(At(2026, 12, 24, 21)), "daily_channel"), 1);
    }
}

// A schedule of `count` notifications as the service writes it, each to fire at Christmas.
std::string ScheduleOf(size_t count) {
    // Appended piece by piece: g++'s optimised build reads a literal added to a temporary string
    // as an overlapping copy and warns.
    std::string schedule = R"({"nextId": 1, "channels": [], "notifications": [)";
    for (size_t id = 1; id <= count; ++id) {
        schedule += id > 1 ? R"(,{"id": )" : R"({"id": )";
        schedule += std::to_string(id);
        schedule += R"(, "channelId": "c", "title": "T", "text": "X", "smallIcon": "i",
            "largeIcon": "j", "fireTimeInTicks": 639337428000000000, "fireInstant": 1798146000,
            "number": 1, "shouldAutoCancel": true, "showInForeground": false,
            "cancelled": false})";
    }
    schedule += "]}";
    return schedule;
}

// Far more entries than any schedule of the app would be worked through at every start: such a
// file is damaged, and set aside like any other.
TEST_F(FileNotificationServiceTest, AScheduleLongerThanTheAppEverMakesIsSetAside) {
    struct Case {
        size_t count;
        size_t kept;
    };
    const Case cases[] = {
        {FileNotificationService::MAX_NOTIFICATIONS, FileNotificationService::MAX_NOTIFICATIONS},
        {FileNotificationService::MAX_NOTIFICATIONS + 1, 0}};
    const std::string key(FileNotificationService::SAVE_KEY);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        _service.reset();
        _store->Flush();
        _folder.Write(key, ScheduleOf(c.count));
        const LogCapture capture;
        Restart();
        EXPECT_EQ(Service().Notifications().size(), c.kept);
        EXPECT_EQ(capture.Contains(key + " set aside as "), c.kept == 0);
    }
}

// A batch of cancels reaches the file whole, and leaves the others as they were.
TEST_F(FileNotificationServiceTest, CancelAllCancelsEachListedOneAndNoOther) {
    Service().RegisterChannel(Channel("daily_channel"));
    std::vector<int32_t> ids;
    ids.reserve(5);
    for (int i = 0; i < 5; ++i)
        ids.push_back(Service().Send(Evening(At(2026, 12, 24, 21)), "daily_channel"));
    Service().CancelAll({ids[0], ids[2], ids[4], 999});
    Restart();
    const NotificationStatus expected[] = {
        NotificationStatus::Cancelled, NotificationStatus::Scheduled, NotificationStatus::Cancelled,
        NotificationStatus::Scheduled, NotificationStatus::Cancelled};
    for (size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(Service().GetStatus(ids[i]), expected[i]) << ids[i];
}

TEST_F(FileNotificationServiceTest, AnIdCounterBehindTheKeptIdsIsMovedOn) {
    _service.reset();
    _store->Flush();
    _folder.Write(FileNotificationService::SAVE_KEY,
                  R"({"nextId": 1, "channels": [], "notifications": [
                      {"id": 7, "channelId": "daily_channel", "title": "T", "text": "X",
                       "smallIcon": "icon_0", "largeIcon": "icon_1",
                       "fireTimeInTicks": 639337428000000000, "fireInstant": 1798142400,
                       "number": 1, "shouldAutoCancel": true, "showInForeground": false,
                       "cancelled": false}]})");
    Restart();
    Service().RegisterChannel(Channel("daily_channel"));
    EXPECT_EQ(Service().Send(Evening(At(2026, 12, 24, 21)), "daily_channel"), 8);
}

}  // namespace
}  // namespace platform
