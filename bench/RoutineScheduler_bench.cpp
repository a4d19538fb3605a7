#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "AllocationCounter.h"
#include "platform/time/RoutineScheduler.h"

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
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        scheduler.Update(static_cast<double>(frame) / 60.0, frame);
        ++frame;
    }
    const auto made = static_cast<double>(AllocationCount() - before);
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
