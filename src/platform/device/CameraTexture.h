#pragma once

#include <cstdint>
#include <string>

#include "platform/assets/Texture.h"
#include "platform/base/Result.h"

namespace platform {

// The outcome of starting or stopping a camera: nothing, or the reason it failed.
using CameraStatus = Result<void>;

// The live picture of one camera, created for a device name with a requested size and frame
// rate; the device gives what it can, so the picture's size may differ from the request. While
// started it replaces its picture as new frames arrive; stopped, it keeps the last one.
class CameraTexture : public Texture {
public:
    ~CameraTexture() override = default;

    virtual const std::string& DeviceName() const = 0;
    virtual int RequestedWidth() const = 0;
    virtual int RequestedHeight() const = 0;
    virtual int RequestedFps() const = 0;

    virtual CameraStatus Start() = 0;
    virtual CameraStatus Stop() = 0;
    virtual bool IsPlaying() const = 0;

    // The picture: RGBA, 8 bits a channel, rows top to bottom without padding. The version
    // grows with every new frame, so a renderer uploads the pixels only when they changed.
    int Width() const override = 0;
    int Height() const override = 0;
    const uint8_t* Pixels() const override = 0;
    uint64_t Version() const override = 0;
};

}  // namespace platform
