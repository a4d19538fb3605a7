#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "notifications/AndroidNotificationHelper.h"
#include "notifications/TestEnvironment.h"
#include "platform/base/Log.h"
#include "platform/desktop/FileNotificationService.h"
#include "support/KilledChild.h"

namespace {

namespace fs = std::filesystem;
using platform::FileNotificationService;
using platform::FixedLocalClock;
using platform::Language;
using platform::Localization;
using platform::LocalTime;
using platform::NotificationService;
using platform::SaveStore;
using Launcher = KilledChild<char>;

// Passes every call on, and tells the parent after each send, so that kills can be aimed at
// every stage of a first launch rather than only where a timer happens to land.
class ReportingService final : public NotificationService {
public:
    ReportingService(NotificationService& inner, int reportFd)
        : _inner(inner), _reportFd(reportFd) {}

    platform::NotificationChannel GetChannel(std::string_view id) const override {
        return _inner.GetChannel(id);
    }
    void RegisterChannel(const platform::NotificationChannel& channel) override {
        _inner.RegisterChannel(channel);
    }
    int32_t Send(const platform::Notification& notification, std::string_view channel) override {
        const int32_t id = _inner.Send(notification, channel);
        Launcher::Send(_reportFd, 's');
        return id;
    }
    void Cancel(int32_t id) override { _inner.Cancel(id); }
    platform::NotificationStatus GetStatus(int32_t id) const override {
        return _inner.GetStatus(id);
    }
    std::vector<int32_t> ScheduledIds() const override { return _inner.ScheduledIds(); }

private:
    NotificationService& _inner;
    int _reportFd;
};

Localization& Texts() {
    static Localization localization = [] {
        Language language{"en", "English", false, {}};
        for (int i = 0; i < 10; ++i) {
            language.terms["noti_title_" + std::to_string(i)] = "Title";
            language.terms["noti_message_" + std::to_string(i)] = "Message";
        }
        return Localization({language});
    }();
    return localization;
}

// One start of the app over the folder; the store's destruction writes what is pending.
void Launch(const fs::path& folder, LocalTime now, int reportFd = -1) {
    const FixedLocalClock clock(now);
    SaveStore store(folder);
    FileNotificationService file(store, clock);
    if (reportFd < 0) {
        const AndroidNotificationHelper helper(store, file, Texts(), clock);
        return;
    }
    ReportingService reporting(file, reportFd);
    const AndroidNotificationHelper helper(store, reporting, Texts(), clock);
}

TEST(NotificationScheduleCrashTest, AFirstLaunchKilledAnywhereIsCompletedByTheNextLaunch) {
    constexpr uint32_t SEED = 20261225;
    constexpr int KILLS = 50;
    std::mt19937 random(SEED);
    // Up to every send of the 36, and on into the saves that follow the last one.
    std::uniform_int_distribution<int> sendsBeforeKill(0, 36);
    std::uniform_int_distribution<int> spinBeforeKill(0, 2'000'000);
    const ScopedTimeZone zone("UTC");
    const LocalTime first = LocalTime::FromFields(2026, 12, 23, 21, 30).Value();
    const LocalTime next = first.AddTicks(LocalTime::TICKS_PER_HOUR);
    (void)Texts();  // made before any fork, so no child builds it
    // Each launch logs some three hundred lines; printing them would be most of the test's time.
    platform::SetLogToStdout(false);

    int killedMidway = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        const std::string where =
            "kill " + std::to_string(kill) + " (seed " + std::to_string(SEED) + ")";
        const TempDir folder;
        const int sends = sendsBeforeKill(random);
        const int spin = spinBeforeKill(random);
        // The parent holds no store here, so the child is forked from a process of one thread.
        const auto ending = Launcher::Run(sends, spin, [&folder, first](int reportFd) {
            Launch(folder.Path(), first, reportFd);
        });
        if (ending.Killed())
            ++killedMidway;
        else
            ASSERT_TRUE(WIFEXITED(ending.status) && WEXITSTATUS(ending.status) == 0)
                << where << ": " << ending.status;

        Launch(folder.Path(), next);

        SaveStore store(folder.Path());
        const FixedLocalClock clock(next);
        const FileNotificationService service(store, clock);
        ASSERT_EQ(service.ScheduledIds().size(), 36u) << where << ", " << sends << " sends";
    }
    platform::SetLogToStdout(true);
    RecordProperty("killed_midway", std::to_string(killedMidway));
    EXPECT_GT(killedMidway, KILLS / 2);
}

}  // namespace
