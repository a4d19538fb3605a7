#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <string>

#include "platform/storage/SaveStore.h"
#include "support/KilledChild.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view KEY = "savegame.data";

// A record that checks itself: the payload's length follows from seq, and the checksum covers
// both, so a record pieced together from two writes or cut short is recognised.
struct Checked {
    uint64_t seq = 0;
    std::string payload;
    uint64_t checksum = 0;
};

void to_json(nlohmann::json& j, const Checked& r) {
    j = {{"seq", r.seq}, {"payload", r.payload}, {"checksum", r.checksum}};
}

void from_json(const nlohmann::json& j, Checked& r) {
    j.at("seq").get_to(r.seq);
    j.at("payload").get_to(r.payload);
    j.at("checksum").get_to(r.checksum);
}

uint64_t Fnv1a(uint64_t seq, std::string_view payload) {
    uint64_t hash = 14695981039346656037ull ^ seq;
    for (const char c : payload)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

// Lengths range over several pages, so a write is not one block the disk stores at once.
size_t PayloadLength(uint64_t seq) {
    return 1 + (seq * 7919) % 40000;
}

Checked Make(uint64_t seq) {
    Checked r{seq, std::string(PayloadLength(seq), ' '), 0};
    for (size_t i = 0; i < r.payload.size(); ++i)
        r.payload[i] = static_cast<char>('a' + (seq + i) % 26);
    r.checksum = Fnv1a(seq, r.payload);
    return r;
}

bool IsWhole(const Checked& r) {
    return r.payload.size() == PayloadLength(r.seq) && r.checksum == Fnv1a(r.seq, r.payload);
}

using Writer = KilledChild<uint64_t>;

// The child saves record after record and reports each one the store has finished, until it
// is killed. It never returns into the test framework.
[[noreturn]] void SaveUntilKilled(const fs::path& folder, uint64_t firstSeq, int reportFd) {
    SaveStore store(folder);
    for (uint64_t seq = firstSeq;; ++seq) {
        store.SaveAsync(KEY, Make(seq), [reportFd, seq](const SaveOutcome& outcome) {
            if (!outcome.IsOk())
                ::_exit(3);
            Writer::Send(reportFd, seq);
        });
        // Every other save waits, so some kills land while the caller is idle and some while
        // a newer save waits behind the one being written.
        if (seq % 2 == 0)
            store.Flush();
    }
}

TEST(SaveStoreCrashTest, KilledWriterLeavesTheOldOrTheNewRecordNeverATornOne) {
    constexpr uint32_t SEED = 20240611;
    constexpr int KILLS = 300;
    std::mt19937 random(SEED);
    std::uniform_int_distribution<int> reportsBeforeKill(0, 4);
    std::uniform_int_distribution<int> spinBeforeKill(0, 400000);

    const fs::path folder =
        fs::temp_directory_path() / ("gunsim-savestore-crash-" + std::to_string(::getpid()));
    {
        SaveStore store(folder);
        store.SaveAsync(KEY, Make(0));
    }

    uint64_t stored = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        const std::string where = "kill " + std::to_string(kill) + " (seed " +
                                  std::to_string(SEED) + ", stored seq " + std::to_string(stored) +
                                  ")";
        const int reports = reportsBeforeKill(random);
        const int spin = spinBeforeKill(random);
        uint64_t acknowledged = stored;
        // The parent holds no store at this point, so the child is forked from a process with
        // only this thread.
        const auto ending = Writer::Run(
            reports, spin,
            [&folder, stored](int reportFd) { SaveUntilKilled(folder, stored + 1, reportFd); },
            [&acknowledged](const uint64_t& seq) { acknowledged = seq; });
        ASSERT_TRUE(ending.Killed())
            << where << ": the child ended on its own, status " << ending.status;

        SaveStore store(folder);
        const auto loaded = store.Load<Checked>(KEY);
        ASSERT_TRUE(loaded) << where << ": " << loaded.Error();
        ASSERT_TRUE(IsWhole(loaded.Value()))
            << where << ": torn record, seq " << loaded.Value().seq;
        // A save whose completion ran has reached the file, and nothing older comes back.
        ASSERT_GE(loaded.Value().seq, acknowledged) << where;
        stored = loaded.Value().seq;
    }
    RecordProperty("final_seq", std::to_string(stored));
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace
}  // namespace platform
