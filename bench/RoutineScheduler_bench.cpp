#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/RoutineScheduler.h"

// Allocations are counted one level below operator new: another benchmark of this program already
// replaces the global operator new, and a program can hold only one replacement. Every operator
// new, replaced or not, allocates through malloc, so this count sees them all. glibc only.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
}

namespace {

std::atomic<std::size_t> mallocCount = 0;

}  // namespace

extern "C" void* malloc(std::size_t size) noexcept {
    mallocCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size) noexcept {
    mallocCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* p, std::size_t size) noexcept {
    mallocCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}

namespace {

using platform::Routine;
using platform::RoutineScheduler;
using platform::WaitFrames;
using platform::WaitSeconds;

Routine EveryFrame(int64_t* steps) {
    while (true) {
        co_await WaitFrames{1};
        ++*steps;
    }
}

Routine Sleeps() {
    while (true) {
        co_await WaitSeconds{1e9};
    }
}

Routine OneFrame(int64_t* steps) {
    co_await WaitFrames{1};
    ++*steps;
}

Routine AwaitsNested(int64_t* steps) {
    while (true) {
        co_await OneFrame(steps);
    }
}

// Runs one update per iteration after a warm-up update that takes every first step, and reports
// the time per routine and the allocations per update.
void RunUpdates(benchmark::State& state, RoutineScheduler& scheduler, int64_t routines) {
    uint64_t frame = 0;
    scheduler.Update(0, frame++);
    const std::size_t before = mallocCount.load(std::memory_order_relaxed);
    for (auto _ : state) {
        scheduler.Update(static_cast<double>(frame) / 60.0, frame);
        ++frame;
    }
    const auto made = static_cast<double>(mallocCount.load(std::memory_order_relaxed) - before);
    state.counters["allocs_per_update"] =
        benchmark::Counter(made, benchmark::Counter::kAvgIterations);
    state.counters["per_routine"] = benchmark::Counter(
        static_cast<double>(routines),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ResumeEveryFrame(benchmark::State& state) {
    RoutineScheduler scheduler;
    int64_t steps = 0;
    for (int64_t i = 0; i < state.range(0); ++i) {
        scheduler.Start(EveryFrame(&steps));
    }
    RunUpdates(state, scheduler, state.range(0));
    benchmark::DoNotOptimize(steps);
}
BENCHMARK(BM_ResumeEveryFrame)->Arg(10)->Arg(1000);

// The cost of a routine that is looked at but not due, as most of the app's waits are.
void BM_SkipSleeping(benchmark::State& state) {
    RoutineScheduler scheduler;
    for (int64_t i = 0; i < state.range(0); ++i) {
        scheduler.Start(Sleeps());
    }
    RunUpdates(state, scheduler, state.range(0));
}
BENCHMARK(BM_SkipSleeping)->Arg(1000);

// A nested routine per resume: one frame allocation each, the price of `co_await Child()`.
void BM_ResumeThroughNestedRoutine(benchmark::State& state) {
    RoutineScheduler scheduler;
    int64_t steps = 0;
    for (int64_t i = 0; i < state.range(0); ++i) {
        scheduler.Start(AwaitsNested(&steps));
    }
    RunUpdates(state, scheduler, state.range(0));
    benchmark::DoNotOptimize(steps);
}
BENCHMARK(BM_ResumeThroughNestedRoutine)->Arg(1000);

}  // namespace
