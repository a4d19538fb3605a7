#include "FrameTimes.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>

namespace {

double Quantile(std::vector<double> values, double q) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1,
                           static_cast<size_t>(q * static_cast<double>(values.size())))];
}

double Milliseconds(FrameTimes::Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double ThreadProcessorMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void ReportSpread(benchmark::State& state, const std::string& prefix,
                  const std::vector<double>& ms) {
    state.counters[prefix + "p50_ms"] = Quantile(ms, 0.5);
    state.counters[prefix + "p99_ms"] = Quantile(ms, 0.99);
    state.counters[prefix + "max_ms"] = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
}

}  // namespace

FrameTimes::FrameTimes(int width, int height, size_t frames)
    : _source(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
      _target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
    _frames.reserve(frames);
    _processor.reserve(frames);
    _floor.reserve(frames);
    if (!Ready())
        return;
    // Half see-through everywhere, so every pixel is blended as a drawn picture's edge is.
    SDL_FillRect(_source.get(), nullptr, SDL_MapRGBA(_source->format, 200, 120, 40, 128));
    SDL_SetSurfaceBlendMode(_source.get(), SDL_BLENDMODE_BLEND);
}

FrameTimes::Start FrameTimes::Now() {
    return {Clock::now(), ThreadProcessorMs()};
}

void FrameTimes::Add(const Start& start) {
    const double processorEnd = ThreadProcessorMs();
    const auto end = Clock::now();
    _frames.push_back(Milliseconds(end - start.wall));
    _processor.push_back(processorEnd - start.processorMs);
    SDL_BlitSurface(_source.get(), nullptr, _target.get(), nullptr);
    _floor.push_back(Milliseconds(Clock::now() - end));
}

void FrameTimes::Report(benchmark::State& state) const {
    ReportSpread(state, "", _frames);
    ReportSpread(state, "processor_", _processor);
    ReportSpread(state, "floor_", _floor);
}

double FrameTimes::LastToFirstSecond() const {
    const size_t second = std::min<size_t>(60, _frames.size());
    const auto n = static_cast<std::ptrdiff_t>(second);
    return Quantile({_frames.end() - n, _frames.end()}, 0.5) /
           Quantile({_frames.begin(), _frames.begin() + n}, 0.5);
}
