#include "platform/ui/BackButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

class BackButtonTest : public ::testing::Test {
protected:
    Engine engine;
    BackButton& back = BackButton::Of(engine);
    std::vector<std::string> heard;
};

TEST_F(BackButtonTest, AlwaysStreamIsDeliveredWhileDisabled) {
    const struct {
        bool enabled;
        std::vector<std::string> heard;
    } cases[] = {
        {true, {"view", "controller"}},
        {false, {"controller"}},
    };
    BackConnection view =
        back.Connect([&](const BackSignal&) { heard.push_back("view"); }, BackStream::WhileEnabled);
    BackConnection controller =
        back.Connect([&](const BackSignal&) { heard.push_back("controller"); }, BackStream::Always);
    for (const auto& c : cases) {
        heard.clear();
        back.SetEnabled(c.enabled);
        back.Press();
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(BackButtonTest, AConnectionEndsWithItsOwner) {
    {
        BackConnection scoped =
            back.Connect([&](const BackSignal&) { heard.push_back("gone"); }, BackStream::Always);
        EXPECT_EQ(back.ReceiverCount(), 1u);
    }
    back.Press();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(back.ReceiverCount(), 0u);
}

TEST_F(BackButtonTest, AReceiverThatDisconnectsAnotherDuringAPressStopsIt) {
    BackConnection second;
    BackConnection first = back.Connect(
        [&](const BackSignal&) {
            heard.push_back("first");
            second.Disconnect();
        },
        BackStream::Always);
    second =
        back.Connect([&](const BackSignal&) { heard.push_back("second"); }, BackStream::Always);
    back.Press();
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
}

TEST_F(BackButtonTest, PostedPressesArriveAtTheStartOfTheNextFrame) {
    BackConnection c =
        back.Connect([&](const BackSignal&) { heard.push_back("back"); }, BackStream::Always);
    back.Post();
    EXPECT_TRUE(heard.empty());
    engine.Tick(1.0 / 60);
    EXPECT_EQ(heard, std::vector<std::string>{"back"});
    EXPECT_EQ(&BackButton::Of(engine), &back) << "one per engine";
}

}  // namespace
}  // namespace platform
