/*
 * Tests the evening notifications that AndroidNotificationHelper schedules at a first launch and
 * looks after at later ones. Launch builds a store, a service and a helper over one temporary
 * folder and drops them again, so what was scheduled passes from launch to launch through the
 * files there. Record and Sent read those files back with objects of their own, and the tests of
 * lost or damaged data edit the files between two launches. FirstLaunchPlan lists the expected
 * notifications, and ExpectFirstLaunch holds the sent ones and the record against it.
 */
#include "notifications/AndroidNotificationHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "notifications/TestEnvironment.h"
#include "platform/desktop/FileNotificationService.h"
#include "support/LogCapture.h"

namespace {

using platform::FileNotificationService;
using platform::FixedLocalClock;
using platform::Language;
using platform::Localization;
using platform::LocalTime;
using platform::SaveStore;
using platform::ScheduledNotification;

// Spans in ticks, the unit that AddTicks and the saved times use.
constexpr int64_t HOUR = LocalTime::TICKS_PER_HOUR;
constexpr int64_t DAY = LocalTime::TICKS_PER_DAY;
// The helper's log lines start with this tag and go straight on with the text, with no separator
// between them.
constexpr const char* TAG = "AndroidNotificationHelper";

// The result is unwrapped without a check, so the fields must form a real date and time.
LocalTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return LocalTime::FromFields(year, month, day, hour, minute, second).Value();
}

// Fills ten titles and ten messages whose texts end in their own number, so a check can tell from
// a text which index was used: noti_title_4 reads "Title 4" when the title is "Title".
Language NumberedLanguage(std::string code, std::string name, const std::string& title,
                          const std::string& message) {
    Language language{std::move(code), std::move(name), false, {}};
    for (int i = 0; i < 10; ++i) {
        language.terms["noti_title_" + std::to_string(i)] = title + " " + std::to_string(i);
        language.terms["noti_message_" + std::to_string(i)] = message + " " + std::to_string(i);
    }
    return language;
}

// What a first launch must send, in the order it sends it.
struct Planned {
    // Counted from the date of the first launch, which is day 0.
    int day;
    std::string channel;
    // Index of both the title and the message, from 0 to 9.
    int text;
};

// Four single evenings with a channel each, then 32 daily ones on days 8 to 39 that share a
// channel: 36 in all.
std::vector<Planned> FirstLaunchPlan() {
    std::vector<Planned> plan = {{1, "channel_day_1", 0},
                                 {3, "channel_day_3", 1},
                                 {5, "channel_day_5", 2},
                                 {7, "channel_day_7", 3}};
    // The texts carry on where the single evenings stopped at 3: day 8 gives (8 - 4) % 10 = 4, day
    // 13 gives 9, and day 14 begins again at 0.
    for (int day = 8; day <= 39; ++day)
        plan.push_back({day, "daily_channel", (day - 4) % 10});
    return plan;
}

// Drops the time of day before adding the days and 21 hours, so the hour of the launch has no
// influence. Any launch on 23 December 2026 has its day 1 evening on 24 December at 21:00.
LocalTime EveningOf(LocalTime firstLaunch, int day) {
    return firstLaunch.Date().AddDays(day).AddTicks(21 * HOUR);
}

class AndroidNotificationHelperTest : public ::testing::Test {
protected:
    // One start of the app: a fresh store, notification service and helper over the same data
    // folder, as after a restart of the process.
    void Launch(LocalTime now) {
        // The clock must be set before the helper exists, because the helper does its whole work
        // in its constructor; nothing is called on it afterwards.
        _clock.Set(now);
        SaveStore store(_folder.Path());
        FileNotificationService service(store, _clock);
        const AndroidNotificationHelper helper(store, service, *_localization, _clock);
        // Write out what is pending before the store goes, since Record, Sent and the next Launch
        // see just the files.
        store.Flush();
    }

    // Reads the file through a new store. If that fails, the test is marked as failed and gets an
    // empty record, so it can go on without touching a missing value.
    NotificationLocalData Record() const {
        const SaveStore store(_folder.Path());
        auto record = store.Load<NotificationLocalData>("notification.dat");
        EXPECT_TRUE(record) << record.Error();
        return record ? record.Value() : NotificationLocalData{};
    }

    // Returns the service's whole history and not just what is still to come: after a second full
    // schedule it holds 72 entries.
    std::vector<ScheduledNotification> Sent() const {
        SaveStore store(_folder.Path());
        const FileNotificationService service(store, _clock);
        return service.Notifications();
    }

    // Checks the 36 notifications of a first launch and the record that remembers them.
    void ExpectFirstLaunch(const std::vector<ScheduledNotification>& sent, LocalTime launch,
                           const NotificationLocalData& record, const std::string& title = "Title",
                           const std::string& message = "Message") const {
        const auto plan = FirstLaunchPlan();
        // The loop indexes both lists alike, so their sizes must agree first. A mismatch leaves
        // this helper only, and the calling test goes on.
        ASSERT_EQ(sent.size(), plan.size());
        for (size_t i = 0; i < plan.size(); ++i) {
            SCOPED_TRACE("day " + std::to_string(plan[i].day));
            const ScheduledNotification& s = sent[i];
            const LocalTime evening = EveningOf(launch, plan[i].day);
            EXPECT_EQ(s.channelId, plan[i].channel);
            EXPECT_EQ(s.notification.title, title + " " + std::to_string(plan[i].text));
            EXPECT_EQ(s.notification.text, message + " " + std::to_string(plan[i].text));
            EXPECT_EQ(s.notification.fireTime, evening);
            // The instant given to the service is turned back into local time, so an error in
            // converting the evening would show here.
            EXPECT_EQ(LocalTime::FromInstant(s.fireInstant), evening);
            EXPECT_EQ(s.notification.smallIcon, "icon_0");
            EXPECT_EQ(s.notification.largeIcon, "icon_1");
            EXPECT_EQ(s.notification.number, 1);
            EXPECT_TRUE(s.notification.shouldAutoCancel);
            EXPECT_FALSE(s.notification.showInForeground);
            EXPECT_FALSE(s.cancelled);
        }

        // Both times are those of the launch itself. A caller that passes the record of a later
        // launch has to reset lastTimePlay first.
        EXPECT_EQ(record.firstTimePlay, launch.Ticks());
        EXPECT_EQ(record.lastTimePlay, launch.Ticks());
        EXPECT_EQ(record.notificationIndex, 0);
        // The first four sent are the single evenings, recorded under their day. The rest are the
        // daily ones, recorded as a list in the order of sending. Each entry keeps the id and the
        // fire time in ticks.
        std::map<int32_t, NotificationData> oneOff;
        for (size_t i = 0; i < 4; ++i)
            oneOff[plan[i].day] = {sent[i].id, sent[i].notification.fireTime.Ticks()};
        EXPECT_EQ(record.notificationIds, oneOff);
        std::vector<NotificationData> daily;
        for (size_t i = 4; i < sent.size(); ++i)
            daily.push_back({sent[i].id, sent[i].notification.fireTime.Ticks()});
        EXPECT_EQ(record.dailyNotifications, daily);
    }

    static std::vector<std::string> HelperLines(const LogCapture& capture) {
        std::vector<std::string> lines;
        for (const std::string& line : capture.Lines()) {
            // A search from position 0 backwards can match only at the start of the line, so this
            // is a test for the prefix.
            if (line.rfind(TAG, 0) == 0)
                lines.push_back(line);
        }
        return lines;
    }

    // Fixes the zone, so that the results do not depend on the machine. It is declared first and
    // so is in force before the other members are built.
    const ScopedTimeZone _zone{"UTC"};
    const TempDir _folder;
    FixedLocalClock _clock;
    // Held by pointer, so that a test can put in other languages before its first launch.
    std::unique_ptr<Localization> _localization = std::make_unique<Localization>(
        std::vector<Language>{NumberedLanguage("en", "English", "Title", "Message")});
};

TEST_F(AndroidNotificationHelperTest, AFirstLaunchSchedulesEveryEveningWhateverItsHour) {
    // One launch comes after that day's 21:00 and one just after midnight. Both must leave the
    // launch day itself without a notification and begin on 24 December.
    for (const LocalTime launch : {At(2026, 12, 23, 21, 30), At(2026, 12, 23, 0, 10)}) {
        SCOPED_TRACE(launch.ToIsoString());
        // With the files gone the next launch is a first one again; otherwise the second pass
        // would find the record of the pass before.
        std::filesystem::remove_all(_folder.Path());
        std::filesystem::create_directories(_folder.Path());
        Launch(launch);
        ExpectFirstLaunch(Sent(), launch, Record());

        SaveStore store(_folder.Path());
        const FileNotificationService service(store, _clock);
        std::vector<std::string> channels;
        for (const auto& channel : service.Channels()) {
            channels.push_back(channel.id);
            EXPECT_EQ(channel.name, channel.id);
            EXPECT_EQ(channel.description, "Generic notifications");
            EXPECT_EQ(channel.importance, platform::NotificationImportance::High);
            EXPECT_TRUE(channel.canBypassDnd);
            EXPECT_TRUE(channel.canShowBadge);
            EXPECT_TRUE(channel.enableLights);
            EXPECT_TRUE(channel.enableVibration);
            EXPECT_TRUE(channel.vibrationPattern.empty());
            EXPECT_EQ(channel.lockScreenVisibility, platform::LockScreenVisibility::Public);
        }
        // Five channels serve 36 notifications, as the 32 daily ones share the last.
        EXPECT_EQ(channels,
                  (std::vector<std::string>{"channel_day_1", "channel_day_3", "channel_day_5",
                                            "channel_day_7", "daily_channel"}));
        // The clock still stands at the launch, so no evening is due yet.
        for (const auto& s : service.Notifications())
            EXPECT_EQ(service.StatusOf(s), platform::NotificationStatus::Scheduled);
    }
}

TEST_F(AndroidNotificationHelperTest, AFirstLaunchLogsEveryStepWithTheTag) {
    const LogCapture capture;
    const LocalTime launch = At(2026, 12, 23, 21, 30);
    Launch(launch);

    std::vector<std::string> expected;
    const auto say = [&](const std::string& text) { expected.push_back(TAG + text); };
    const auto sent = Sent();
    for (const Planned& p : FirstLaunchPlan()) {
        const std::string text = std::to_string(p.text);
        say("ScheduleNextNotification For day " + std::to_string(p.day));
        // Each single evening asks for its channel and creates it. The daily channel is created
        // once, on day 8, so days 9 to 39 log just the lines common to all days.
        if (p.day <= 7) {
            say("Get channel ...");
            say("Create Notification Channel: " + p.channel);
            say("Channel: " + p.channel);
            say("Create new notification!");
        } else if (p.day == 8) {
            say("Create Notification Channel: daily_channel");
        }
        say("startTitleIndex: " + text);
        say("Title: Title " + text);
        say("Text: Message " + text);
        say("FireTime: " + EveningOf(launch, p.day).ToString());
    }
    // After the sending, the daily notifications are gone through once more, and each logs its
    // status and the ticks left until it fires. For day 8 that is 7 days, 23 hours and 30 minutes.
    for (size_t i = 4; i < sent.size(); ++i) {
        say("Found Notifi id:" + std::to_string(sent[i].id) + " with status:Scheduled ");
        say("Diff from fire time: " +
            std::to_string(sent[i].notification.fireTime.Ticks() - launch.Ticks()));
    }
    // Compares the whole list, so a missing, extra or misplaced line fails.
    EXPECT_EQ(HelperLines(capture), expected);
    // Spells one line out in full, because the expected times above come from ToString themselves
    // and would follow a change of its format.
    EXPECT_TRUE(capture.Contains("AndroidNotificationHelperFireTime: 12/24/2026 21:00:00"));
}

TEST_F(AndroidNotificationHelperTest, LaterLaunchesOnlyRecordTheLaunchUnlessTheFileIsLost) {
    enum class Before { Nothing, RemoveFile, WriteFile };
    // The field after is the time in ticks between the two launches, before tells what happens to
    // notification.dat in between, and bytes is what WriteFile puts there. firstAgain expects a
    // whole new schedule, and sevenDayLine expects the single log line of a launch a week or more
    // later.
    struct Case {
        const char* name;
        int64_t after;
        Before before;
        const char* bytes;
        bool firstAgain;
        bool sevenDayLine;
    };
    // The limit is exactly seven days: an hour less logs nothing. A record that is missing or
    // cannot be read makes the launch a first one, however much time has passed.
    const Case cases[] = {
        {"the same day", 90 * LocalTime::TICKS_PER_MINUTE, Before::Nothing, "", false, false},
        {"6 days 23 hours later", 6 * DAY + 23 * HOUR, Before::Nothing, "", false, false},
        {"7 days later", 7 * DAY, Before::Nothing, "", false, true},
        {"40 days later", 40 * DAY, Before::Nothing, "", false, true},
        {"the file removed", 2 * DAY, Before::RemoveFile, "", true, false},
        {"the file removed, 9 days later", 9 * DAY, Before::RemoveFile, "", true, false},
        {"a torn file", 2 * DAY, Before::WriteFile, R"({"firstTimePlay": 6393)", true, false},
        {"a file of another shape", 2 * DAY, Before::WriteFile, R"([1, 2, 3])", true, false},
        {"a day that is no number", 2 * DAY, Before::WriteFile,
         R"({"firstTimePlay": 639337428000000000, "notificationIds": {"one": {"id": 1,
             "fireTimeInTicks": 0}}, "dailyNotifications": [], "lastTimePlay": 0,
             "notificationIndex": 0})",
         true, false},
        {"a time that is no date", 2 * DAY, Before::WriteFile,
         R"({"firstTimePlay": -5, "notificationIds": {}, "dailyNotifications": [],
             "lastTimePlay": -5, "notificationIndex": 0})",
         true, false},
    };
    const LocalTime first = At(2026, 12, 23, 21, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(_folder.Path());
        std::filesystem::create_directories(_folder.Path());
        Launch(first);
        const NotificationLocalData firstRecord = Record();
        const auto firstSent = Sent();
        // Only the helper's record is touched. The service's own file keeps the earlier schedule,
        // which could then fire alongside the new one.
        if (c.before == Before::RemoveFile)
            std::filesystem::remove(_folder.Path() / "notification.dat");
        if (c.before == Before::WriteFile)
            _folder.Write("notification.dat", c.bytes);

        // Starts after the first launch, whose many lines would otherwise be counted too.
        const LogCapture capture;
        const LocalTime later = first.AddTicks(c.after);
        Launch(later);

        const auto sent = Sent();
        const auto lines = HelperLines(capture);
        if (c.firstAgain) {
            // Each of the two launches sent 36, and the ids run on, so the second set begins at
            // 37.
            ASSERT_EQ(sent.size(), 72u);
            const std::vector<ScheduledNotification> fresh(sent.begin() + 36, sent.end());
            EXPECT_EQ(fresh.front().id, 37);
            ExpectFirstLaunch(fresh, later, Record());
            // The service still held the earlier schedule; it must not fire twice.
            SaveStore store(_folder.Path());
            const FileNotificationService service(store, _clock);
            EXPECT_EQ(service.ScheduledIds().size(), 36u);
            // The warning must come before the helper's other lines. A missing file is an ordinary
            // first launch and gives none; a file that is there but cannot be read does.
            const bool warned =
                !lines.empty() &&
                lines.front().rfind(std::string(TAG) + "Cannot read notification.dat: ", 0) == 0;
            EXPECT_EQ(warned, c.before == Before::WriteFile);
        } else {
            EXPECT_EQ(sent.size(), firstSent.size());
            // Changing one field of the first record and comparing the whole shows that a later
            // launch moves lastTimePlay and nothing else.
            NotificationLocalData expected = firstRecord;
            expected.lastTimePlay = later.Ticks();
            EXPECT_EQ(Record(), expected);
            const std::vector<std::string> sevenDays = {std::string(TAG) +
                                                        "Create Daily Notification for next day"};
            EXPECT_EQ(lines, c.sevenDayLine ? sevenDays : std::vector<std::string>{});
        }
    }
}

// The record and the service's schedule as a launch cut short leaves them, one behind the other.
TEST_F(AndroidNotificationHelperTest, ALaterLaunchSquaresTheRecordWithTheServicesSchedule) {
    using Json = nlohmann::json;
    // The damage function gets both files as parsed JSON and edits them in place; the test writes
    // them back before the next launch.
    struct Case {
        const char* name;
        std::function<void(Json& record, Json& service)> damage;
    };
    // Cuts the service's list to its first entries and sets the next id to match. After
    // keepSent(service, 20) the ids 1 to 20 remain and 21 comes next, so the service will hand out
    // ids that the record still gives to lost notifications.
    const auto keepSent = [](Json& service, size_t count) {
        auto& sent = service["notifications"];
        sent.erase(sent.begin() + static_cast<long>(count), sent.end());
        service["nextId"] = count + 1;
    };
    // In the order of sending, entries 1 to 4 are the single evenings and 5 to 36 the daily ones.
    // Keeping 20 therefore leaves four single evenings and 16 daily ones.
    const Case cases[] = {
        {"the service lost its schedule", [&](Json&, Json& service) { keepSent(service, 0); }},
        {"the service lost the last 16", [&](Json&, Json& service) { keepSent(service, 20); }},
        {"the service lost all but the first", [&](Json&, Json& service) { keepSent(service, 1); }},
        {"the record kept two of the one-offs",
         [](Json& record, Json&) {
             record["notificationIds"].erase("5");
             record["notificationIds"].erase("7");
             record["dailyNotifications"] = Json::array();
         }},
        {"the record kept none",
         [](Json& record, Json&) {
             record["notificationIds"] = Json::object();
             record["dailyNotifications"] = Json::array();
         }},
        {"the record kept half the dailies and the service half of those",
         [&](Json& record, Json& service) {
             // Leaves 16 of the 32 daily entries in the record and 12 notifications in the
             // service: the four single evenings and 8 daily ones, half of those 16.
             auto& daily = record["dailyNotifications"];
             daily.erase(daily.begin() + 16, daily.end());
             keepSent(service, 12);
         }},
        {"the service holds one the record does not",
         [](Json&, Json& service) {
             // A copy of the last evening under the next free id, as a launch leaves it that ended
             // after sending and before recording.
             Json extra = service["notifications"].back();
             extra["id"] = 37;
             service["notifications"].push_back(extra);
             service["nextId"] = 38;
         }},
    };
    const LocalTime first = At(2026, 12, 23, 21, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(_folder.Path());
        std::filesystem::create_directories(_folder.Path());
        Launch(first);
        {
            SaveStore store(_folder.Path());
            Json record = store.LoadJson("notification.dat").Value();
            Json service = store.LoadJson(FileNotificationService::SAVE_KEY).Value();
            c.damage(record, service);
            _folder.Write("notification.dat", record.dump());
            _folder.Write(FileNotificationService::SAVE_KEY, service.dump());
        }

        // At 22:30 on the day of the first launch no evening has passed yet, so the repaired
        // schedule must be the full plan.
        const LocalTime later = first.AddTicks(HOUR);
        Launch(later);
        Launch(later.AddTicks(HOUR));  // a whole schedule is left as it is

        const NotificationLocalData record = Record();
        std::set<int32_t> recorded;
        for (const auto& [day, n] : record.notificationIds)
            recorded.insert(n.id);
        for (const NotificationData& n : record.dailyNotifications)
            recorded.insert(n.id);
        EXPECT_EQ(record.notificationIds.size(), 4u);
        EXPECT_EQ(record.dailyNotifications.size(), 32u);

        SaveStore store(_folder.Path());
        const FileNotificationService service(store, _clock);
        const std::vector<int32_t> scheduled = service.ScheduledIds();
        // What the record names and what the service will show must be the same set: a difference
        // means an evening that is lost or one that comes without being recorded.
        EXPECT_EQ(std::set<int32_t>(scheduled.begin(), scheduled.end()), recorded);
        ASSERT_EQ(scheduled.size(), 36u);
        std::vector<std::string> fireTimes;
        for (const ScheduledNotification& n : service.Notifications()) {
            // The service also lists notifications that are no longer scheduled, such as replaced
            // ones, so take just those the record names.
            if (recorded.contains(n.id))
                fireTimes.push_back(n.notification.fireTime.ToIsoString() + " " + n.channelId +
                                    " " + n.notification.title);
        }
        // Repaired evenings may have been sent after later ones. The text begins with the ISO
        // time, so sorting it puts them in order of time, as the plan already is.
        std::sort(fireTimes.begin(), fireTimes.end());
        std::vector<std::string> planned;
        for (const Planned& p : FirstLaunchPlan()) {
            // The evenings still count from the first launch and not from the launch that did the
            // repair.
            planned.push_back(EveningOf(first, p.day).ToIsoString() + " " + p.channel + " Title " +
                              std::to_string(p.text));
        }
        EXPECT_EQ(fireTimes, planned);
    }
}

TEST_F(AndroidNotificationHelperTest, AScheduleFinishedDaysLaterSendsNoEveningAlreadyPast) {
    const LocalTime first = At(2026, 12, 23, 21, 30);
    Launch(first);
    {
        SaveStore store(_folder.Path());
        nlohmann::json record = store.LoadJson("notification.dat").Value();
        // The notifications go but firstTimePlay stays, so the next launch is no first one and
        // must finish the old schedule.
        record["notificationIds"] = nlohmann::json::object();
        record["dailyNotifications"] = nlohmann::json::array();
        _folder.Write("notification.dat", record.dump());
    }
    const LogCapture capture;
    // This is 26 December at 21:30, half an hour after the evening of day 3; day 5 is still to
    // come.
    const LocalTime later = first.AddDays(3);  // after the evenings of days 1 and 3
    Launch(later);
    Launch(later.AddTicks(HOUR));

    const NotificationLocalData record = Record();
    // A past day keeps an entry marked with NOT_SENT_ID, so the next launch does not take it for a
    // gap and start the repair again.
    EXPECT_EQ(record.notificationIds.at(1).id, AndroidNotificationHelper::NOT_SENT_ID);
    EXPECT_EQ(record.notificationIds.at(3).id, AndroidNotificationHelper::NOT_SENT_ID);
    EXPECT_EQ(record.dailyNotifications.size(), 32u);
    EXPECT_TRUE(capture.Contains(std::string(TAG) + "Day 1 is past: not sent"));
    EXPECT_EQ(capture.Count(std::string(TAG) +
                            "The schedule of the first launch is incomplete; scheduling it again"),
              1u)
        << "a schedule with its past days kept as not sent is whole";

    SaveStore store(_folder.Path());
    const FileNotificationService service(store, _clock);
    // Days 5 and 7 are the two single evenings still ahead, and the 32 daily ones follow.
    EXPECT_EQ(service.ScheduledIds().size(), 2u + 32u);
    // The first launch's 36 had their time; the repair's must all lie ahead.
    for (const ScheduledNotification& n : service.Notifications()) {
        if (n.id > 36) {
            EXPECT_GT(n.notification.fireTime.Ticks(), later.Ticks()) << "shown at once: " << n.id;
        }
    }
}

TEST_F(AndroidNotificationHelperTest, TheLanguageOfTheFirstLaunchFixesTheTexts) {
    const TempDir languages;
    for (const Language& language : {NumberedLanguage("en", "English", "Evening", "Come back"),
                                     NumberedLanguage("fr", "Français", "Soirée", "Reviens")}) {
        nlohmann::json terms(language.terms);
        // One file for each language, named after its code, in the form that LoadFolder reads.
        languages.Write(language.code + ".json", nlohmann::json{{"code", language.code},
                                                                {"name", language.name},
                                                                {"rightToLeft", false},
                                                                {"terms", terms}}
                                                     .dump());
    }
    _localization = Localization::LoadFolder(languages.Path());
    ASSERT_EQ(_localization->Languages().size(), 2u);
    // Chosen before the first launch, because the texts are fixed when the notifications are sent.
    _localization->SetCurrentLanguage("fr");

    const LocalTime first = At(2026, 12, 23, 21, 30);
    Launch(first);
    // The change comes after the sending, so the second launch must leave the French texts as they
    // are.
    _localization->SetCurrentLanguage("English");
    Launch(first.AddDays(1));

    const auto sent = Sent();
    auto record = Record();
    // The second launch moved this time on by a day. Put it back, because ExpectFirstLaunch wants
    // both times to be those of the first launch.
    record.lastTimePlay = record.firstTimePlay;
    ExpectFirstLaunch(sent, first, record, "Soirée", "Reviens");
}

TEST_F(AndroidNotificationHelperTest, EveningsStayAtNineAcrossADaylightSavingChange) {
    // Takes the place of the fixture's UTC for this test, since UTC has no change of clocks.
    const ScopedTimeZone berlin("Europe/Berlin");
    struct Case {
        LocalTime launch;
        LocalTime changeDay;  // the first evening after the clocks move
        std::chrono::hours eveningsApart;
    };
    // In March the clocks go forward, so from 21:00 on the 28th to 21:00 on the 29th just 23 hours
    // pass; in October they go back and it is 25. The changes fall 28 and 24 days after the
    // launches, within the daily run of days 8 to 39.
    const Case cases[] = {
        {At(2026, 3, 1, 20), At(2026, 3, 29, 21), std::chrono::hours(23)},
        {At(2026, 10, 1, 20), At(2026, 10, 25, 21), std::chrono::hours(25)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.launch.ToIsoString());
        std::filesystem::remove_all(_folder.Path());
        std::filesystem::create_directories(_folder.Path());
        Launch(c.launch);
        const auto sent = Sent();
        ExpectFirstLaunch(sent, c.launch, Record());
        // From index 5 on, both neighbours are daily evenings on successive days; the single
        // evenings before them can lie two days apart.
        for (size_t i = 5; i < sent.size(); ++i) {
            // Instants measure real time. The local times of two successive evenings read 24 hours
            // apart even across the change and would show nothing.
            const auto apart = sent[i].fireInstant - sent[i - 1].fireInstant;
            const bool change = sent[i].notification.fireTime == c.changeDay;
            EXPECT_EQ(apart, change ? c.eveningsApart : std::chrono::hours(24))
                << sent[i].notification.fireTime.ToIsoString();
        }
    }
}

}  // namespace
