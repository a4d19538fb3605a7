#include "platform/desktop/UnavailableJavaClass.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/RecordingJavaClass.h"

namespace platform {
namespace {

TEST(UnavailableJavaClassTest, EveryCallIsLoggedWithoutItsValuesAndAnswersSafely) {
    UnavailableJavaClass java("com.vorn.lib.AndroidBridge");
    const LogCapture log;
    // Values that are easy to find again, so the checks at the end can prove that none reached the
    // log.
    const std::vector<JavaArg> token{JavaArgs::Str("secret-token")};
    const std::vector<JavaArg> two{JavaArgs::Str("secret-token"), JavaArgs::Int(4242)};

    java.CallStatic("Vibrate", {});
    EXPECT_FALSE(java.CallStaticBool("IsOnline", token));
    EXPECT_EQ(java.CallStaticString("GetCurrentAccessToken", two), "");

    // Compares the complete log, including the singular "argument" for a count of one.
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{
                  "Java layer unavailable: com.vorn.lib.AndroidBridge.Vibrate not called (0 "
                  "arguments)",
                  "Java layer unavailable: com.vorn.lib.AndroidBridge.IsOnline not called (1 "
                  "argument)",
                  "Java layer unavailable: com.vorn.lib.AndroidBridge.GetCurrentAccessToken not "
                  "called (2 arguments)"}));
    EXPECT_FALSE(log.Contains("secret"));
    EXPECT_FALSE(log.Contains("4242"));
}

}  // namespace
}  // namespace platform
