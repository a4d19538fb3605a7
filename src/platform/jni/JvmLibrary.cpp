#include "platform/jni/JvmLibrary.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> OnPath(std::string_view program) {
    const char* const path = std::getenv("PATH");
    if (path == nullptr)
        return std::nullopt;
    std::string_view rest = path;
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (folder.empty())
            continue;
        const fs::path candidate = fs::path(folder) / program;
        std::error_code error;
        if (fs::is_regular_file(candidate, error))
            return candidate;
    }
    return std::nullopt;
}

}  // namespace

std::optional<fs::path> JvmLibrary::InHome(const fs::path& home) {
    std::vector<fs::path> candidates{home / "lib" / "server" / "libjvm.so"};
    std::error_code error;
    const fs::path oldLayout = home / "jre" / "lib";
    if (fs::is_directory(oldLayout, error)) {
        for (const auto& arch : fs::directory_iterator(oldLayout, error))
            candidates.push_back(arch.path() / "server" / "libjvm.so");
    }
    for (const fs::path& candidate : candidates) {
        if (fs::is_regular_file(candidate, error))
            return candidate;
    }
    return std::nullopt;
}

fs::path JvmLibrary::HomeOfLauncher(const fs::path& java) {
    std::error_code error;
    fs::path real = fs::canonical(java, error);
    if (error)
        real = java;
    return real.parent_path().parent_path();
}

Result<fs::path> JvmLibrary::Locate() {
    std::vector<std::string> tried;
    if (const char* const javaHome = std::getenv("JAVA_HOME"); javaHome && *javaHome) {
        if (auto found = InHome(javaHome))
            return Result<fs::path>::Ok(*found);
        tried.push_back(fmt::format("JAVA_HOME={} holds no lib/server/libjvm.so", javaHome));
    }
    if (const auto java = OnPath("java")) {
        const fs::path home = HomeOfLauncher(*java);
        if (auto found = InHome(home))
            return Result<fs::path>::Ok(*found);
        tried.push_back(
            fmt::format("{} (home {}) has no libjvm.so", java->string(), home.string()));
    } else {
        tried.emplace_back("no java on PATH");
    }
    return Result<fs::path>::Fail(
        fmt::format("no Java runtime found ({}); install a JDK or JRE or set JAVA_HOME",
                    fmt::join(tried, "; ")));
}

Result<JvmLibrary::CreateJavaVm> JvmLibrary::Open(const fs::path& library) {
    // Never closed: the VM it starts lives as long as the process.
    void* const handle = dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (handle == nullptr) {
        return Result<CreateJavaVm>::Fail(
            fmt::format("cannot load {}: {}", library.string(), dlerror()));
    }
    void* const symbol = dlsym(handle, "JNI_CreateJavaVM");
    if (symbol == nullptr) {
        return Result<CreateJavaVm>::Fail(
            fmt::format("{} has no JNI_CreateJavaVM", library.string()));
    }
    return Result<CreateJavaVm>::Ok(reinterpret_cast<CreateJavaVm>(symbol));
}

}  // namespace platform
