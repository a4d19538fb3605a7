#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

// Every allocation of the benchmark program is counted, so a benchmark can report how many its
// loop made (the hot paths of a shot must make none).
std::size_t AllocationCount();

inline void ReportAllocations(benchmark::State& state, std::size_t before) {
    const auto made = static_cast<double>(AllocationCount() - before);
    state.counters["allocs_per_op"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}

// Blocks taken from the C allocator: those of SDL, SDL_ttf and FreeType, which the count above
// does not see, and those of every operator new. None are counted under a sanitizer, which
// brings its own allocator.
bool CountsMallocs();
std::size_t MallocCount();

inline void ReportMallocs(benchmark::State& state, std::size_t before) {
    if (!CountsMallocs())
        return;
    const auto made = static_cast<double>(MallocCount() - before);
    state.counters["mallocs_per_op"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}
