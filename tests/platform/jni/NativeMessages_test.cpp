#include "platform/jni/NativeMessages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "TestJvm.h"
#include "platform/jni/JniJavaClass.h"

namespace platform {
namespace {

struct Received {
    std::string object;
    std::string method;
    std::string text;
    std::thread::id thread;
};

class NativeMessagesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(TestJvm(), nullptr); }
    void TearDown() override { SetNativeMessageSink({}); }

    // Sends from a Java thread of its own and waits for the sink to hand the texts over.
    Received SendFromJavaThread(std::vector<JavaArg> args) {
        std::promise<Received> promise;
        SetNativeMessageSink([&](std::string object, std::string method, std::string text) {
            promise.set_value({std::move(object), std::move(method), std::move(text),
                               std::this_thread::get_id()});
        });
        std::future<Received> received = promise.get_future();
        sender.CallStatic("SendFromNewThread", args);
        // A bound on the wait only, so that a lost callback fails the test instead of hanging it.
        if (received.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            ADD_FAILURE() << "the callback never reached the sink";
            return {};
        }
        return received.get();
    }

    JniJavaClass sender{TestJvm(), "com.vorn.lib.CallbackSender"};
};

TEST_F(NativeMessagesTest, JavaThreadCallsBackIntoTheSinkWithItsThreeTexts) {
    const Received got = SendFromJavaThread(
        {std::optional<std::string>("VornSdkHelper"), std::optional<std::string>("OnShowInterAds"),
         std::optional<std::string>("1991 \u00e9\u0645 \U0001F52B")});
    EXPECT_EQ(got.object, "VornSdkHelper");
    EXPECT_EQ(got.method, "OnShowInterAds");
    EXPECT_EQ(got.text, "1991 \u00e9\u0645 \U0001F52B");
    EXPECT_NE(got.thread, std::this_thread::get_id());
}

TEST_F(NativeMessagesTest, NullTextsArriveEmpty) {
    const Received got = SendFromJavaThread({std::optional<std::string>("VornSdkHelper"),
                                             std::optional<std::string>("OnRefCheckInSuccess"),
                                             std::optional<std::string>()});
    EXPECT_EQ(got.method, "OnRefCheckInSuccess");
    EXPECT_EQ(got.text, "");
}

}  // namespace
}  // namespace platform
