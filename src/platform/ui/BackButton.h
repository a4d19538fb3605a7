#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"

namespace platform {

// What a back press carries: nothing yet, but receivers are typed on it.
struct BackSignal {};

enum class BackStream {
    // Delivered only while the framework's back button is enabled.
    WhileEnabled,
    // Delivered on every press, also while the back button is disabled.
    Always,
    // Taken alone: while such a receiver is connected, the newest of them hears every press and
    // no other receiver hears any. A card shown over the whole app closes on back this way
    // instead of letting the screen behind it go back.
    Modal,
};

class BackButton;

// A receiver's link to the back button; it disconnects when it goes, so a receiver that owns it
// is never called after its end. Move-only.
class BackConnection {
public:
    BackConnection() = default;
    ~BackConnection() { Disconnect(); }
    BackConnection(BackConnection&& other) noexcept;
    BackConnection& operator=(BackConnection&& other) noexcept;
    BackConnection(const BackConnection&) = delete;
    BackConnection& operator=(const BackConnection&) = delete;

    void Disconnect();
    bool IsConnected() const;

private:
    friend class BackButton;
    struct Receiver;
    explicit BackConnection(std::weak_ptr<Receiver> receiver) : _receiver(std::move(receiver)) {}
    std::weak_ptr<Receiver> _receiver;
};

// The phone's back button, one per engine. Input calls Press (or Post, which delivers at the
// start of the next frame); receivers are called in the order they connected.
class BackButton final : public FrameSystem {
public:
    using Handler = std::function<void(const BackSignal&)>;

    static BackButton& Of(Engine& engine);

    explicit BackButton(Engine& engine);
    ~BackButton() override;
    BackButton(const BackButton&) = delete;
    BackButton& operator=(const BackButton&) = delete;

    [[nodiscard]] BackConnection Connect(Handler handler, BackStream stream);

    void Press();
    void Post() { ++_posted; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    size_t ReceiverCount() const;

    void BeforeUpdate(Engine& engine) override;
    // Posted presses wait for the next frame.
    FrameDue NextFrameDue() const override {
        return _posted > 0 ? FrameDue::AtOnce() : FrameDue::WhenWoken();
    }

private:
    Engine& _engine;
    bool _enabled = true;
    int _posted = 0;
    std::vector<std::shared_ptr<BackConnection::Receiver>> _receivers;
};

struct BackConnection::Receiver {
    BackButton::Handler handler;
    BackStream stream = BackStream::WhileEnabled;
    bool live = true;
};

}  // namespace platform
