#include "platform/desktop/SyntheticCameraTexture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

constexpr std::array<std::array<uint8_t, 3>, 8> BAR_COLORS = {{
    {255, 255, 255},
    {255, 255, 0},
    {0, 255, 255},
    {0, 255, 0},
    {255, 0, 255},
    {255, 0, 0},
    {0, 0, 255},
    {0, 0, 0},
}};
constexpr int COUNTER_CELLS = 16;

// The picture keeps the requested shape inside the largest size the synthetic device renders;
// a request without a size gets that largest size.
void FitSize(int requestedWidth, int requestedHeight, int& width, int& height) {
    if (requestedWidth <= 0 || requestedHeight <= 0) {
        width = SyntheticCameraTexture::MAX_WIDTH;
        height = SyntheticCameraTexture::MAX_HEIGHT;
        return;
    }
    const double scale =
        std::min({1.0, static_cast<double>(SyntheticCameraTexture::MAX_WIDTH) / requestedWidth,
                  static_cast<double>(SyntheticCameraTexture::MAX_HEIGHT) / requestedHeight});
    width = std::max(1, static_cast<int>(std::lround(requestedWidth * scale)));
    height = std::max(1, static_cast<int>(std::lround(requestedHeight * scale)));
}

}  // namespace

SyntheticCameraTexture::SyntheticCameraTexture(
    CameraDevice device, int requestedWidth, int requestedHeight, int requestedFps,
    SyntheticCameraFaults faults, std::shared_ptr<std::vector<SyntheticCameraTexture*>> live)
    : _device(std::move(device)),
      _requestedWidth(requestedWidth),
      _requestedHeight(requestedHeight),
      _requestedFps(requestedFps),
      _faults(faults),
      _live(std::move(live)) {
    FitSize(requestedWidth, requestedHeight, _width, _height);
    _fps = requestedFps <= 0 ? MAX_FPS : std::min(requestedFps, MAX_FPS);
    _pixels.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4, 0);
    for (size_t i = 3; i < _pixels.size(); i += 4)
        _pixels[i] = 255;
    if (_live)
        _live->push_back(this);
}

SyntheticCameraTexture::~SyntheticCameraTexture() {
    if (_live)
        std::erase(*_live, this);
}

CameraStatus SyntheticCameraTexture::Start() {
    if (_faults.failOnStart)
        return CameraStatus::Fail("camera '" + _device.name +
                                  "' could not start: the synthetic device is set to fail");
    if (!_playing) {
        _playing = true;
        _awaitingFirstFrame = true;
    }
    return CameraStatus::Ok();
}

CameraStatus SyntheticCameraTexture::Stop() {
    if (!_playing)
        return CameraStatus::Ok();
    if (_faults.failOnStop)
        return CameraStatus::Fail("camera '" + _device.name +
                                  "' could not stop: the synthetic device is set to fail");
    _playing = false;
    return CameraStatus::Ok();
}

void SyntheticCameraTexture::Update(double now) {
    if (!_playing)
        return;
    if (_awaitingFirstFrame)
        _startedAt = now;
    // Slots are counted from the start rather than by adding periods, so no rounding drifts;
    // the small bias keeps a frame due exactly on a tick from slipping to the next one.
    const double elapsed = std::max(0.0, now - _startedAt);
    const auto slot = static_cast<uint64_t>(std::floor(elapsed * _fps + 1e-6));
    if (!_awaitingFirstFrame && slot <= _lastSlot)
        return;
    _awaitingFirstFrame = false;
    _lastSlot = slot;
    Render();
    ++_frame;
    ++_version;
}

FrameDue SyntheticCameraTexture::NextFrameDue() const {
    if (!_playing)
        return FrameDue::WhenWoken();
    if (_awaitingFirstFrame)
        return FrameDue::AtOnce();
    // The first time at which Update finds the next slot, with the same bias.
    return FrameDue::At(_startedAt + (static_cast<double>(_lastSlot + 1) - 1e-6) / _fps);
}

void SyntheticCameraTexture::Render() {
    const size_t rowBytes = static_cast<size_t>(_width) * 4;
    const int counterRows = std::max(1, _height / 8);
    const int barRows = _height - counterRows;
    uint8_t* const pixels = _pixels.data();

    // The bars change only along a row, so one row is drawn and copied down.
    const int bandWidth = std::max(1, _width / 16);
    const int step = std::max(1, _width / (3 * _fps));
    const int bandStart =
        static_cast<int>((_frame * static_cast<uint64_t>(step)) % static_cast<uint64_t>(_width));
    for (int x = 0; x < _width; ++x) {
        int bar = x * static_cast<int>(BAR_COLORS.size()) / _width;
        if (_device.isFrontFacing)
            bar = static_cast<int>(BAR_COLORS.size()) - 1 - bar;
        const bool inBand = (x - bandStart + _width) % _width < bandWidth;
        uint8_t* const p = pixels + static_cast<size_t>(x) * 4;
        for (int c = 0; c < 3; ++c) {
            const uint8_t value = BAR_COLORS[static_cast<size_t>(bar)][static_cast<size_t>(c)];
            p[c] = inBand ? static_cast<uint8_t>(255 - value) : value;
        }
        p[3] = 255;
    }
    for (int y = 1; y < barRows; ++y)
        std::memcpy(pixels + static_cast<size_t>(y) * rowBytes, pixels, rowBytes);

    // The frame number in binary, most significant cell on the left.
    uint8_t* const counter = pixels + static_cast<size_t>(barRows) * rowBytes;
    for (int x = 0; x < _width; ++x) {
        const int cell = x * COUNTER_CELLS / _width;
        const bool set = (_frame >> (COUNTER_CELLS - 1 - cell)) & 1u;
        uint8_t* const p = counter + static_cast<size_t>(x) * 4;
        p[0] = p[1] = p[2] = set ? 255 : 32;
        p[3] = 255;
    }
    for (int y = barRows + 1; y < _height; ++y)
        std::memcpy(pixels + static_cast<size_t>(y) * rowBytes, counter, rowBytes);
}

}  // namespace platform
