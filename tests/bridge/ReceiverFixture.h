#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bridge/BridgeSettings.h"
#include "bridge/VornSdkHelper.h"
#include "core/GameEvents.h"
#include "core/VornSdkMessages.h"
#include "platform/base/Log.h"
#include "platform/device/DeepLinks.h"
#include "platform/engine/Engine.h"
#include "platform/messaging/MessageHub.h"
#include "support/LogCapture.h"
#include "support/RecordingJavaClass.h"

// Writes every message the callback receiver can publish to the log as one line ("-> " and the
// message), so that a test reads the log lines and the publications as one sequence, in order.
class MessageRecorder {
public:
    explicit MessageRecorder(platform::IMessageHub& hub) {
        using namespace VornSdk::Models;
        Add<VideoAdsCallback>(hub, [](const VideoAdsCallback& m) {
            return "VideoAdsCallback " + std::to_string(m.requestCode);
        });
        Add<InterAdsCallback>(hub, [](const InterAdsCallback& m) {
            return "InterAdsCallback " + std::to_string(m.code);
        });
        Add<NetworkStateEvent>(hub, [](const NetworkStateEvent& m) {
            return std::string("NetworkStateEvent ") + (m.isAvailable ? "true" : "false");
        });
        Add<CameraPermissionGrantedEvent>(hub, [](const CameraPermissionGrantedEvent&) {
            return "CameraPermissionGrantedEvent";
        });
        Add<CameraPermissionDeniedEvent>(hub, [](const CameraPermissionDeniedEvent& m) {
            return "CameraPermissionDeniedEvent " + m.Instruction;
        });
        Add<VornSdk::VornSdkCallbackMessage>(hub, [](const VornSdk::VornSdkCallbackMessage& m) {
            return "VornSdkCallbackMessage " + m.Content;
        });
    }

    // The sender of every message recorded so far.
    const std::vector<const void*>& Senders() const { return _senders; }

private:
    template <class T, class F>
    void Add(platform::IMessageHub& hub, F describe) {
        _tokens.push_back(hub.Subscribe<T>([this, describe](const T& message) {
            _senders.push_back(message.Sender());
            platform::EngineLog::Write("-> " + std::string(describe(message)));
        }));
    }

    std::vector<platform::SubscriptionToken> _tokens;
    std::vector<const void*> _senders;
};

// The callback receiver alone on a bare engine: a recording Java class and the deep links as
// backends, a message hub as the one service, and no application root.
class ReceiverFixture : public ::testing::Test {
protected:
    void SetUp() override { platform::SetLogToStdout(false); }
    void TearDown() override {
        recorder.reset();
        receiver = nullptr;
        engine.reset();
        platform::Log::SetSwitches(true, true, true);
        platform::SetLogToStdout(true);
    }

    VornSdkHelper& Start(std::string launchUrl = {}, bool trace = false) {
        auto recording = std::make_unique<RecordingJavaClass>();
        java = recording.get();
        auto& backends = engine->GetBackends();
        backends.Register<platform::JavaClass>(std::move(recording));
        deepLinks = &backends.Register<platform::DeepLinks>(
            std::make_unique<platform::DeepLinks>(std::move(launchUrl)));
        auto settings = std::make_unique<BridgeSettings>();
        settings->trace = trace;
        backends.Register<BridgeSettings>(std::move(settings));
        hub = &engine->GetServices().Register<platform::IMessageHub>(
            std::make_unique<platform::MessageHub>());
        recorder = std::make_unique<MessageRecorder>(*hub);
        receiver = &engine->CreateObject("Receiver").AddComponent<VornSdkHelper>();
        return *receiver;
    }

    // Delivers a callback the way the Java layer sends it: queued, then handled at the next frame.
    void Callback(std::string method, std::string text) {
        engine->SendNamedMessage("VornSdkHelper", std::move(method), std::move(text));
        engine->Tick(1.0 / 60);
    }

    std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>();
    RecordingJavaClass* java = nullptr;
    platform::DeepLinks* deepLinks = nullptr;
    platform::IMessageHub* hub = nullptr;
    std::unique_ptr<MessageRecorder> recorder;
    VornSdkHelper* receiver = nullptr;
    LogCapture log;
};
