#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/CameraDevices.h"
#include "platform/device/CameraTexture.h"
#include "platform/time/FrameDue.h"

namespace platform {

struct SyntheticCameraFaults {
    bool failOnStart = false;
    // Only a started camera can fail to stop; it then keeps running.
    bool failOnStop = false;
};

// A camera that films a test pattern: colour bars (mirrored on a front camera), a band that
// sweeps across them and a row of cells counting the frames in binary. It renders at most
// 640 x 360, whatever is requested, keeping the requested shape, and at most 30 frames a
// second, so a frame is cheap; the pixels are allocated once, when it is created.
class SyntheticCameraTexture final : public CameraTexture {
public:
    static constexpr int MAX_WIDTH = 640;
    static constexpr int MAX_HEIGHT = 360;
    static constexpr int MAX_FPS = 30;

    // `live` is the list of its backend that Update walks; the texture is on it while it lives.
    SyntheticCameraTexture(CameraDevice device, int requestedWidth, int requestedHeight,
                           int requestedFps, SyntheticCameraFaults faults = {},
                           std::shared_ptr<std::vector<SyntheticCameraTexture*>> live = nullptr);
    ~SyntheticCameraTexture() override;
    SyntheticCameraTexture(const SyntheticCameraTexture&) = delete;
    SyntheticCameraTexture& operator=(const SyntheticCameraTexture&) = delete;

    const std::string& DeviceName() const override { return _device.name; }
    int RequestedWidth() const override { return _requestedWidth; }
    int RequestedHeight() const override { return _requestedHeight; }
    int RequestedFps() const override { return _requestedFps; }

    CameraStatus Start() override;
    CameraStatus Stop() override;
    bool IsPlaying() const override { return _playing; }

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    const uint8_t* Pixels() const override { return _pixels.data(); }
    uint64_t Version() const override { return _version; }

    // The frames it delivers a second.
    int Fps() const { return _fps; }
    // Renders the frame that is due by `now`, if any: the first one at the first update after
    // a start, then one every 1 / Fps seconds. Missed frames are skipped, not caught up.
    void Update(double now);
    // When its next frame is due, on the clock Update reads: at once while its first frame is
    // awaited, never while stopped.
    FrameDue NextFrameDue() const;

private:
    void Render();

    const CameraDevice _device;
    const int _requestedWidth;
    const int _requestedHeight;
    const int _requestedFps;
    const SyntheticCameraFaults _faults;
    const std::shared_ptr<std::vector<SyntheticCameraTexture*>> _live;
    int _width = 0;
    int _height = 0;
    int _fps = 0;
    std::vector<uint8_t> _pixels;
    uint64_t _version = 0;
    // Frames rendered in the texture's life; the pattern moves with it.
    uint64_t _frame = 0;
    // Since the latest start: when it began and the last frame slot that was rendered.
    double _startedAt = 0;
    uint64_t _lastSlot = 0;
    bool _playing = false;
    bool _awaitingFirstFrame = false;
};

}  // namespace platform
