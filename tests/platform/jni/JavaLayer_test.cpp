// The app's one start-up for a Java VM against a real JVM: it binds the bridge class as the Java
// backend, and what Java threads send reaches the engine's main thread until the layer is gone.
#include "root/JavaLayer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "JniReceiver.h"
#include "TestJvm.h"
#include "bridge/VornSdkHelper.h"
#include "core/VornSdkMessages.h"
#include "platform/device/DeepLinks.h"
#include "platform/engine/Engine.h"
#include "platform/jni/JniJavaClass.h"
#include "platform/messaging/MessageHub.h"
#include "root/Backends.h"
#include "support/LogCapture.h"

namespace {

using platform::JavaArg;

class JavaLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(TestJvm(), nullptr);
        hub = &AddJniReceiver(engine);
        token = hub->Subscribe<VornSdk::Models::InterAdsCallback>(
            [this](const VornSdk::Models::InterAdsCallback& m) { codes.push_back(m.code); });
    }

    std::unique_ptr<JavaLayer> Connect(JavaAnswers answers) {
        auto connected = JavaLayer::Connect(engine, TestJvm(), answers, options);
        EXPECT_TRUE(connected.IsOk()) << connected.Error();
        return connected ? std::move(connected.Value()) : nullptr;
    }

    void SendFromJavaThread(const char* method, const char* text) {
        const std::vector<JavaArg> args{std::optional<std::string>("VornSdkHelper"),
                                        std::optional<std::string>(method),
                                        std::optional<std::string>(text)};
        sender.CallStatic("SendFromNewThreadAndWait", args);
    }

    platform::Engine engine;
    platform::IMessageHub* hub = nullptr;
    platform::SubscriptionToken token;
    std::vector<int32_t> codes;
    BackendOptions options;
    platform::JniJavaClass sender{TestJvm(), "com.vorn.lib.CallbackSender"};
};

TEST_F(JavaLayerTest, TheBridgeClassBecomesTheJavaBackendOfAnAndroidBridge) {
    const auto layer = Connect(JavaAnswers::AsTheyCome);
    ASSERT_NE(options.javaClass, nullptr);
    EXPECT_TRUE(options.javaClass->IsPresent());
    EXPECT_EQ(options.bridge, "android");
}

TEST_F(JavaLayerTest, CallbacksAndLinksFromJavaThreadsArriveOnTheMainThreadUntilItIsGone) {
    auto layer = Connect(JavaAnswers::AsTheyCome);
    const LogCapture log;
    SendFromJavaThread("OnShowInterAds", "1991");
    const std::vector<JavaArg> link{std::optional<std::string>("gunsim://referral/AB12")};
    sender.CallStatic("OpenDeepLinkFromNewThreadAndWait", link);
    EXPECT_TRUE(codes.empty()) << "nothing before the next frame";
    engine.Tick(1.0 / 60);
    EXPECT_EQ(codes, std::vector<int32_t>{1991});
    EXPECT_TRUE(log.Contains("url: gunsim://referral/AB12"));
    EXPECT_TRUE(log.Contains("OndeepLinkActivated"));

    layer.reset();
    SendFromJavaThread("OnShowInterAds", "1992");
    engine.Tick(1.0 / 60);
    EXPECT_EQ(codes, std::vector<int32_t>{1991}) << "dropped once the layer is gone";
    EXPECT_TRUE(log.Contains("arrived with no receiver"));
}

TEST_F(JavaLayerTest, OnVirtualTimeAnAnswerAlreadyAskedForLandsInTheNextFrame) {
    const auto layer = Connect(JavaAnswers::ByTheNextFrame);
    for (const char* code : {"101", "111", "9999"}) {
        const std::vector<JavaArg> args{std::optional<std::string>("OnShowInterAds"),
                                        std::optional<std::string>(code)};
        sender.CallStatic("PostToAppQueue", args);
    }
    engine.Tick(1.0 / 60);
    EXPECT_EQ(codes, (std::vector<int32_t>{101, 111, 9999}));
}

}  // namespace
