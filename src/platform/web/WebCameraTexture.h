#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/CameraDevices.h"
#include "platform/device/CameraPictureSize.h"
#include "platform/device/CameraTexture.h"

namespace platform {

// A camera of the browser: started, it asks the page for a stream, and every new frame the
// page's video shows is copied into its pixels on the main loop, kept at the video's shape
// within the requested size, and within 1280x720 (a frame's copy costs about its size). A start
// succeeds at once; a refusal or a stream that ends comes later, is logged and stops the texture.
// Stopping ends the stream's tracks (the camera's light goes out) and keeps the last picture. The
// pixels are allocated when the frames' size changes, not per frame.
class WebCameraTexture final : public CameraTexture {
public:
    // `live` is the list of its backend that Update walks; the texture is on it while it lives.
    WebCameraTexture(CameraDevice device, int requestedWidth, int requestedHeight, int requestedFps,
                     std::shared_ptr<std::vector<WebCameraTexture*>> live);
    ~WebCameraTexture() override;
    WebCameraTexture(const WebCameraTexture&) = delete;
    WebCameraTexture& operator=(const WebCameraTexture&) = delete;

    const std::string& DeviceName() const override { return _device.name; }
    int RequestedWidth() const override { return _requestedWidth; }
    int RequestedHeight() const override { return _requestedHeight; }
    int RequestedFps() const override { return _requestedFps; }

    CameraStatus Start() override;
    CameraStatus Stop() override;
    bool IsPlaying() const override { return _playing; }

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    const uint8_t* Pixels() const override { return _pixels.empty() ? nullptr : _pixels.data(); }
    uint64_t Version() const override { return _version; }

    // Copies the page's newest frame, if it has one the texture has not shown.
    void Update();

private:
    std::string TakeFailure();

    const CameraDevice _device;
    const int _requestedWidth;
    const int _requestedHeight;
    const int _requestedFps;
    const std::shared_ptr<std::vector<WebCameraTexture*>> _live;
    // The size the browser is asked for, which the frames are kept within.
    const PictureSize _asked;
    const int _camera;
    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _pixels;
    uint64_t _version = 0;
    bool _playing = false;
    bool _awaitingFirstFrame = false;
};

}  // namespace platform
