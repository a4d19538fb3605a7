#include "root/JavaStartup.h"

#include <filesystem>
#include <string>
#include <vector>

#include "platform/jni/JavaVm.h"

#ifdef __ANDROID__

platform::Result<std::unique_ptr<JavaLayer>> ConnectJavaLayer(platform::Engine& engine,
                                                              const JavaStartupOptions&,
                                                              BackendOptions& options) {
    return JavaLayer::Connect(engine, platform::JavaVm::Get(), JavaAnswers::AsTheyCome, options);
}

#else

namespace {

// bin/../share/gunsim/java/gunsim.jar for an installed program, else the jar of the build.
std::filesystem::path FindJar() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        std::filesystem::path installed =
            executable.parent_path().parent_path() / "share" / "gunsim" / "java" / "gunsim.jar";
        if (std::filesystem::is_regular_file(installed, error))
            return installed;
    }
    return GUNSIM_BUILD_JAVA_JAR;
}

}  // namespace

platform::Result<std::unique_ptr<JavaLayer>> ConnectJavaLayer(platform::Engine& engine,
                                                              const JavaStartupOptions& startup,
                                                              BackendOptions& options) {
    using Made = platform::Result<std::unique_ptr<JavaLayer>>;
    const std::filesystem::path jar = FindJar();
    std::error_code error;
    if (!std::filesystem::is_regular_file(jar, error))
        return Made::Fail("the Java layer " + jar.string() + " is missing");
    // -Xrs leaves SIGINT and SIGTERM to the app, which quits on them, instead of the VM.
    std::vector<std::string> vmOptions{"-Xrs"};
    // Headless, every log line goes to standard output, the layer's too; a window keeps the
    // terminal for warnings.
    vmOptions.emplace_back(startup.headless ? "-Dcom.vorn.lib.log=true"
                                            : "-Dcom.vorn.lib.openUrls=true");
    const auto vm = platform::JavaVm::StartDesktop(jar.string(), vmOptions);
    if (!vm)
        return Made::Fail(vm.Error());
    return JavaLayer::Connect(
        engine, vm.Value(),
        startup.headless ? JavaAnswers::ByTheNextFrame : JavaAnswers::AsTheyCome, options);
}

#endif
