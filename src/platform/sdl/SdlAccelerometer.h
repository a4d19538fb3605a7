#pragma once

#include <SDL_sensor.h>

#include <memory>

#include "platform/device/Accelerometer.h"

namespace platform {

// The device's accelerometer through SDL's sensor API, open for as long as this lives.
class SdlAccelerometer final : public Accelerometer {
public:
    // None where SDL's sensor subsystem finds no accelerometer (on a desktop, as a rule); a
    // subsystem or a sensor that fails to open is logged with why.
    static std::unique_ptr<SdlAccelerometer> Open();
    ~SdlAccelerometer() override;
    SdlAccelerometer(const SdlAccelerometer&) = delete;
    SdlAccelerometer& operator=(const SdlAccelerometer&) = delete;

    Vec3 Read() override;

private:
    explicit SdlAccelerometer(SDL_Sensor* sensor) : _sensor(sensor) {}
    SDL_Sensor* _sensor;
};

}  // namespace platform
