#include <benchmark/benchmark.h>
#include <unistd.h>

#include <future>
#include <map>
#include <vector>

#include "platform/storage/SaveStore.h"

namespace {

namespace fs = std::filesystem;

// Shaped like the player record: ten fields, a small list and a small map.
struct PlayerLike {
    std::vector<int> gunIdUnlocked{12, 14, 17, 21, 14};
    std::map<int, bool> gunUsed{{10, true}, {12, true}, {14, true}, {17, true}, {21, true}};
    bool isShowRatePopup = true;
    bool isSoundOn = true;
    bool isFlashOn = false;
    bool isVibrateOn = true;
    int openCount = 42;
    bool isPlayTut = true;
    bool isPlayTut1 = false;
    int showVideoRewardCount = 3;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PlayerLike, gunIdUnlocked, gunUsed, isShowRatePopup, isSoundOn,
                                   isFlashOn, isVibrateOn, openCount, isPlayTut, isPlayTut1,
                                   showVideoRewardCount)

// A store in a folder of its own, removed again when the benchmark ends.
struct BenchStore {
    const fs::path folder =
        fs::temp_directory_path() / ("gunsim-savestore-bench-" + std::to_string(::getpid()));
    platform::SaveStore store{folder};
    ~BenchStore() {
        store.Flush();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

// What the calling thread pays: encoding the snapshot and handing it to the writer.
void BM_SaveStore_SaveAsyncCallerCost(benchmark::State& state) {
    BenchStore bench;
    platform::SaveStore& store = bench.store;
    PlayerLike record;
    for (auto _ : state) {
        ++record.openCount;
        store.SaveAsync("savegame.data", record);
    }
    // The timer stops with the loop, so the writer's backlog is not charged to the caller.
    store.Flush();
}
BENCHMARK(BM_SaveStore_SaveAsyncCallerCost)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_SaveStore_EncodeOnly(benchmark::State& state) {
    PlayerLike record;
    for (auto _ : state) {
        ++record.openCount;
        benchmark::DoNotOptimize(nlohmann::json(record).dump());
    }
}
BENCHMARK(BM_SaveStore_EncodeOnly)->Repetitions(9)->ReportAggregatesOnly(true);

// A durable save end to end: temporary file, write, fsync, rename, fsync of the folder.
void BM_SaveStore_DurableSave(benchmark::State& state) {
    BenchStore bench;
    platform::SaveStore& store = bench.store;
    PlayerLike record;
    for (auto _ : state) {
        ++record.openCount;
        std::promise<bool> done;
        store.SaveAsync("savegame.data", record,
                        [&done](const platform::SaveOutcome& o) { done.set_value(o.IsOk()); });
        if (!done.get_future().get())
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveStore_DurableSave)->UseRealTime()->Repetitions(9)->ReportAggregatesOnly(true);

void BM_SaveStore_Load(benchmark::State& state) {
    BenchStore bench;
    platform::SaveStore& store = bench.store;
    store.SaveAsync("savegame.data", PlayerLike{});
    store.Flush();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.Load<PlayerLike>("savegame.data"));
}
BENCHMARK(BM_SaveStore_Load)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
