// Any bytes may be found in the two notification files: the app's record of what it scheduled
// (notification.dat) and the desktop notification service's own file. Loading either never
// crashes nor hits undefined behaviour, a record that loads is written in a form that loads back
// as the same record, and the service starts from whatever it finds.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "notifications/NotificationLocalData.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/desktop/FileNotificationService.h"
#include "platform/storage/SaveStore.h"
#include "platform/time/LocalClock.h"

namespace {

constexpr std::string_view kLocalFile = "notification.dat";

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "NotificationFiles fuzz: %s\n%s\n", what, detail.substr(0, 1000).c_str());
    std::abort();
}

// One folder and one store for the whole run; every input replaces the files in it.
struct Files {
    Files() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "gunsim-fuzz-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        platform::SetLogToStdout(false);
        store = std::make_unique<platform::SaveStore>(folder);
    }
    ~Files() {
        store.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    void Write(std::string_view key, std::string_view bytes) const {
        std::ofstream(folder / std::string(key), std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path folder;
    std::unique_ptr<platform::SaveStore> store;
    platform::FixedLocalClock clock{platform::LocalTime::Parse("2026-12-25T08:50:00").Value()};
};

void CheckLocalRecordReadsBack(const NotificationLocalData& record) {
    const std::string written = nlohmann::json(record).dump();
    const auto reparsed = platform::ParseJson(written);
    if (!reparsed)
        Fail("a written notification record is no JSON", reparsed.Error());
    try {
        if (reparsed.Value().get<NotificationLocalData>() != record)
            Fail("a written notification record reads back as another", written);
    } catch (const std::exception& e) {
        Fail("a written notification record does not read back", e.what());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Files files;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    files.Write(kLocalFile, input);
    files.Write(platform::FileNotificationService::SAVE_KEY, input);

    const auto local = files.store->Load<NotificationLocalData>(kLocalFile);
    if (local)
        CheckLocalRecordReadsBack(local.Value());
    const platform::FileNotificationService service(*files.store, files.clock);
    return 0;
}
