/*
 * Times one spawn and recycle of a small prefab through the engine's object pool, with its
 * allocations. The prefab is written to a temporary assets folder, found by its path, and spawned
 * a few times to warm the pool before counting starts.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "AllocationCounter.h"
#include "platform/assets/Templates.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectPool.h"

namespace {

// A muzzle flash: a small object tree like the effects a shot spawns.
constexpr const char* kFlash =
    R"({"name": "Flash", "children": [{"name": "Glow"}, {"name": "Spark"}]})";

void BM_PoolSpawnAndRecycle(benchmark::State& state) {
    const auto assets = std::filesystem::temp_directory_path() / "gunsim-bench-pool";
    std::filesystem::create_directories(assets / "Fx");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the engine looks it up.
    std::ofstream(assets / "Fx" / "Flash.json") << kFlash;
    platform::Engine engine({.assetsRoot = assets});
    platform::GameObject& muzzle = engine.CreateObject("muzzle");
    const platform::Prefab& flash = *engine.GetTemplates().Find("Fx/Flash").Value();
    platform::ObjectPool& pool = engine.GetPool();
    // Warm: a few objects out at once, as rapid fire has them.
    platform::GameObject* warm[4];
    // All four are spawned before the first is recycled; recycling each at once would never have
    // four out together.
    for (auto*& w : warm)
        w = pool.Spawn(flash, &muzzle.GetTransform());
    for (auto* w : warm)
        pool.Recycle(*w);

    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        platform::GameObject* spawned = pool.Spawn(flash, &muzzle.GetTransform());
        benchmark::DoNotOptimize(spawned);
        // Returned within the same pass, so the loop has at most one object out.
        pool.Recycle(*spawned);
    }
    ReportAllocations(state, before);
    std::filesystem::remove_all(assets);
}
BENCHMARK(BM_PoolSpawnAndRecycle);

}  // namespace
