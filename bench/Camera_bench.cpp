#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "platform/desktop/SyntheticCameraDevices.h"

namespace {

using platform::SyntheticCameraDevices;

// One frame of the synthetic camera as the gun screen asks for it on a 1080 x 2340 phone
// (2340 x 1080 at 60 fps, rendered at 640 x 295, 30 fps): every iteration is a due frame.
void BM_SyntheticCameraFrame(benchmark::State& state) {
    SyntheticCameraDevices devices;
    auto texture =
        std::move(devices.CreateTexture(SyntheticCameraDevices::BACK_NAME, 2340, 1080, 60).Value());
    if (!texture->Start()) {
        state.SkipWithError("the synthetic camera did not start");
        return;
    }
    double now = 0;
    devices.Update(now);
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        now += 1.0 / 30;
        devices.Update(now);
        benchmark::DoNotOptimize(texture->Pixels());
    }
    ReportAllocations(state, before);
    state.counters["frames_per_op"] = benchmark::Counter(
        static_cast<double>(texture->Version() - 1), benchmark::Counter::kAvgIterations);
    state.counters["pixels"] = texture->Width() * texture->Height();
}
BENCHMARK(BM_SyntheticCameraFrame);

// An engine frame at 60 fps on which no camera frame is due, half of all frames.
void BM_SyntheticCameraIdleUpdate(benchmark::State& state) {
    SyntheticCameraDevices devices;
    auto texture =
        std::move(devices.CreateTexture(SyntheticCameraDevices::BACK_NAME, 2340, 1080, 60).Value());
    if (!texture->Start()) {
        state.SkipWithError("the synthetic camera did not start");
        return;
    }
    devices.Update(0);
    const std::size_t before = AllocationCount();
    for (auto _ : state)
        devices.Update(1.0 / 60);
    ReportAllocations(state, before);
}
BENCHMARK(BM_SyntheticCameraIdleUpdate);

}  // namespace
