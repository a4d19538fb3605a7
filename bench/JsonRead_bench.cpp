// The files read at start, read by the quick reader and by nlohmann's parser to the same tree.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/base/FileText.h"
#include "platform/base/JsonQuickRead.h"

namespace {

// The benchmark argument is an index into this list, so DenseRange(0, 2) in both registrations has
// to change together with the number of files.
const char* const kFiles[] = {"Database/GunDatabase.json", "Views/FirstLoadingView.json",
                              "Localization/ru.json"};

// A file that can't be read gives an empty text instead of an error here. Both benchmarks call
// this before their timed loop, so disk access is not measured.
std::string Text(const benchmark::State& state) {
    const std::string file = kFiles[state.range(0)];
    return platform::ReadFileText(std::string(GUNSIM_ASSETS_DIR) + "/" + file)
        .value_or(std::string());
}

void Label(benchmark::State& state, const std::string& text) {
    state.SetLabel(std::string(kFiles[state.range(0)]) + ", " + std::to_string(text.size()) +
                   " bytes");
    // Runs after the loop, when iterations() is the full count: 10 passes over a 2,000-byte text
    // report 20,000 bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_JsonRead_Quick(benchmark::State& state) {
    const std::string text = Text(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::QuickReadJson(text));
    Label(state, text);
}
BENCHMARK(BM_JsonRead_Quick)->DenseRange(0, 2);

void BM_JsonRead_Nlohmann(benchmark::State& state) {
    const std::string text = Text(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    Label(state, text);
}
BENCHMARK(BM_JsonRead_Nlohmann)->DenseRange(0, 2);

}  // namespace
