#pragma once

#include <string>
#include <vector>

#include "platform/ui/BackButton.h"
#include "platform/ui/UIPopup.h"
#include "platform/ui/UIView.h"
#include "popups/PopupStacks.h"
#include "support/AppFixture.h"
#include "support/RecordingJavaClass.h"
#include "views/SimpleViewController.h"

// The whole app over a recording Java layer, online and with every advertisement ready, on the
// app's screens: the loading view has filled its bar and the mode view is open and settled once
// StartScreens returns.
class ScreensFixture : public AppFixture {
protected:
    static constexpr int kSettleFrames = 40;  // longer than any show or hide animation
    // The loading sequence's 5.7 seconds, and the loading view's hide.
    static constexpr int kLoadingFrames = 6 * 60;

    void StartScreens(bool online = true) {
        auto recording = std::make_unique<RecordingJavaClass>();
        java = recording.get();
        java->SetBoolAnswer("IsOnline", online);
        java->SetBoolAnswer("IsInterAdsAvailable", true);
        java->SetBoolAnswer("IsRewardedVideoAvailable", true);
        javaClass = std::move(recording);
        MakeEngine();
        Start();
        Frames(kLoadingFrames + kSettleFrames);
    }

    SimpleViewController& Views() { return Service<SimpleViewController>(); }
    platform::UIView& View(std::string_view name) {
        platform::UIView* view = Views().GetView(name);
        EXPECT_NE(view, nullptr) << name;
        return *view;
    }

    void Back() { platform::BackButton::Of(*engine).Press(); }
    void Callback(std::string method) {
        engine->SendNamedMessage("VornSdkHelper", std::move(method), "");
        Frames();
    }

    // The request codes of every ShowInterAds the Java layer received, in order.
    std::vector<int32_t> InterstitialCodes() const {
        std::vector<int32_t> codes;
        for (const auto& call : java->Calls()) {
            if (call.method == "ShowInterAds" && !call.args.empty())
                codes.push_back(std::get<int32_t>(call.args[0]));
        }
        return codes;
    }

    // The JSON of every LogEvent of that name, in order.
    std::vector<std::string> Events(std::string_view name) const {
        std::vector<std::string> data;
        for (const auto& call : java->Calls()) {
            if (call.method == "LogEvent" && call.args[0] == JavaArgs::Str(std::string(name))) {
                data.push_back(*std::get<std::optional<std::string>>(call.args[1]));
            }
        }
        return data;
    }

    RecordingJavaClass* java = nullptr;
};
