// Any text may arrive as a deep link. The bridge must say "referral" exactly when the text between
// the first and second ':' ends in "referral/" and a well-formed code, cache that code, and
// otherwise keep the code it had; it must never reach Java.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "bridge/AndroidBridge.h"
#include "bridge/ReferralCode.h"
#include "platform/base/Log.h"
#include "platform/device/JavaClass.h"

namespace {

// Feeds each fuzz input to a fresh bridge that already holds a known code, works out the verdict a
// second time from the raw text, and compares the two. The bridge's Java side is a stub whose
// every call aborts, so reaching Java ends the run just as a failed check does. The order matters:
// seed, handle the input, then read the cache.
class NoJava final : public platform::JavaClass {
public:
    void CallStatic(std::string_view, std::span<const platform::JavaArg>) override { Fail(); }
    bool CallStaticBool(std::string_view, std::span<const platform::JavaArg>) override {
        Fail();
        return false;
    }
    std::string CallStaticString(std::string_view, std::span<const platform::JavaArg>) override {
        Fail();
        return {};
    }

private:
    [[noreturn]] static void Fail() {
        std::fprintf(stderr, "DeepLinkHandle fuzz: a deep link reached Java\n");
        std::abort();
    }
};

void Check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "DeepLinkHandle fuzz: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::SetLogToStdout(false), true);
    (void)quiet;
    const std::string_view url(reinterpret_cast<const char*>(data), size);
    NoJava java;
    AndroidBridge bridge(java);
    // Seeds the cache with OLD, so a refused link can be told by OLD still being there afterwards.
    Check(bridge.DeepLinkHandle("x:referral/OLD"), "the seed link is a referral link");

    const bool referral = bridge.DeepLinkHandle(url);

    std::string_view expectedCode;
    bool expected = false;
    if (const size_t colon = url.find(':'); colon != std::string_view::npos) {
        std::string_view second = url.substr(colon + 1);
        // With no second ':' find gives npos, and substr then keeps the whole rest.
        second = second.substr(0, second.find(':'));
        const size_t lastSlash = second.rfind('/');
        if (lastSlash != std::string_view::npos) {
            const std::string_view beforeCode = second.substr(0, lastSlash);
            const size_t previous = beforeCode.rfind('/');
            // For "a:b/referral/XY" the last slash leaves "b/referral" before the code, and the
            // part after its own last slash is "referral"; "a:referral/XY" has no earlier slash,
            // so all of "referral" is the name.
            const std::string_view name =
                previous == std::string_view::npos ? beforeCode : beforeCode.substr(previous + 1);
            expectedCode = second.substr(lastSlash + 1);
            expected = name == "referral" && ReferralCode::IsValid(expectedCode);
        }
    }
    Check(referral == expected, "referral verdict differs from the link's shape");
    const auto cached = bridge.GetRefCodeCached();
    // Must come before the next check, which dereferences the optional.
    Check(cached.has_value(), "the cached code was lost");
    Check(referral ? *cached == expectedCode : *cached == "OLD",
          referral ? "the cached code is not the link's last part"
                   : "a link that is no referral changed the cached code");
    return 0;
}
