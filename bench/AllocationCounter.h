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
