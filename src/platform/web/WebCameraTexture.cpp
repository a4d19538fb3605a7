#include "platform/web/WebCameraTexture.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/web/WebCameraLibrary.h"

namespace platform {

namespace {

constexpr int FAILURE_CAPACITY = 512;

// The largest picture the browser is asked for and kept at, whatever the request: a frame's copy
// costs about its size (in headless Chromium here 1.4 ms at 640x360, 5 ms at 1280x720 and 49 ms
// at 2400x1080), and the picture is only the gun's backdrop.
constexpr PictureSize LARGEST = {1280, 720};

PictureSize Asked(int requestedWidth, int requestedHeight) {
    if (requestedWidth <= 0 || requestedHeight <= 0)
        return LARGEST;
    return FitCameraPicture({requestedWidth, requestedHeight}, LARGEST);
}

}  // namespace

WebCameraTexture::WebCameraTexture(CameraDevice device, int requestedWidth, int requestedHeight,
                                   int requestedFps,
                                   std::shared_ptr<std::vector<WebCameraTexture*>> live)
    : _device(std::move(device)),
      _requestedWidth(requestedWidth),
      _requestedHeight(requestedHeight),
      _requestedFps(requestedFps),
      _live(std::move(live)),
      _asked(Asked(requestedWidth, requestedHeight)),
      _camera(gunsim_camera_create(_device.isFrontFacing ? 1 : 0, _asked.width, _asked.height,
                                   requestedFps)) {
    _live->push_back(this);
}

WebCameraTexture::~WebCameraTexture() {
    std::erase(*_live, this);
    gunsim_camera_destroy(_camera);
}

CameraStatus WebCameraTexture::Start() {
    if (_playing)
        return CameraStatus::Ok();
    if (gunsim_camera_start(_camera) == 0)
        return CameraStatus::Fail("camera '" + _device.name +
                                  "' could not start: " + TakeFailure());
    _playing = true;
    _awaitingFirstFrame = true;
    return CameraStatus::Ok();
}

CameraStatus WebCameraTexture::Stop() {
    if (!_playing)
        return CameraStatus::Ok();
    gunsim_camera_stop(_camera);
    _playing = false;
    Log::Info("camera '" + _device.name + "' stopped; its stream is ended");
    return CameraStatus::Ok();
}

void WebCameraTexture::Update() {
    if (!_playing)
        return;
    switch (static_cast<BrowserFrame>(gunsim_camera_poll(_camera))) {
        case BrowserFrame::Nothing:
            return;
        case BrowserFrame::Failed:
            Log::Error("camera '" + _device.name + "' " + TakeFailure());
            gunsim_camera_stop(_camera);
            _playing = false;
            return;
        case BrowserFrame::New:
            break;
    }
    const PictureSize size = FitCameraPicture(
        {gunsim_camera_frame_width(_camera), gunsim_camera_frame_height(_camera)}, _asked);
    if (size.width != _width || size.height != _height) {
        _width = size.width;
        _height = size.height;
        _pixels.resize(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4);
    }
    if (_pixels.empty())
        return;
    gunsim_camera_copy(_camera, _pixels.data(), _width, _height);
    ++_version;
    if (_awaitingFirstFrame) {
        _awaitingFirstFrame = false;
        Log::Info("camera '" + _device.name + "' shows the browser's frames at " +
                  std::to_string(_width) + "x" + std::to_string(_height));
    }
}

std::string WebCameraTexture::TakeFailure() {
    std::string text(FAILURE_CAPACITY, '\0');
    const int written = gunsim_camera_take_failure(_camera, text.data(), FAILURE_CAPACITY);
    text.resize(static_cast<size_t>(std::clamp(written, 0, FAILURE_CAPACITY - 1)));
    return text;
}

}  // namespace platform
