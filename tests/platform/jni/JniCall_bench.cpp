#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/jni/JavaVm.h"
#include "platform/jni/JniJavaClass.h"

namespace platform {
namespace {

JniJavaClass& Bridge() {
    static JniJavaClass* const bridge = [] {
        auto started = JavaVm::StartDesktop(GUNSIM_JNI_TEST_JAR);
        if (!started) {
            std::fprintf(stderr, "cannot start the JVM: %s\n", started.Error().c_str());
            std::abort();
        }
        return new JniJavaClass(started.Value(), "com.vorn.lib.AndroidBridge");
    }();
    return *bridge;
}

void BM_JniBoolQuery(benchmark::State& state) {
    JniJavaClass& bridge = Bridge();
    for (auto _ : state) {
        benchmark::DoNotOptimize(bridge.CallStaticBool("IsOnline", {}));
    }
}
BENCHMARK(BM_JniBoolQuery);

// The stand-in records each call; its list is emptied now and then so memory stays flat.
void BM_JniVoidTwoStrings(benchmark::State& state) {
    JniJavaClass& bridge = Bridge();
    const std::vector<JavaArg> args{std::optional<std::string>("open_view"),
                                    std::optional<std::string>(R"({"name":"GunView"})")};
    int64_t count = 0;
    for (auto _ : state) {
        bridge.CallStatic("LogEvent", args);
        if (++count % 4096 == 0) {
            state.PauseTiming();
            bridge.CallStatic("Reset", {});
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_JniVoidTwoStrings);

}  // namespace
}  // namespace platform
