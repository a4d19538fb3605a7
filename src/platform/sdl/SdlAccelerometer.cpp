#include "platform/sdl/SdlAccelerometer.h"

#include <SDL.h>

#include <string>

#include "platform/base/Log.h"

namespace platform {

std::unique_ptr<SdlAccelerometer> SdlAccelerometer::Open() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) {
        EngineLog::Write(std::string("no accelerometer: the sensor subsystem failed: ") +
                         SDL_GetError());
        return nullptr;
    }
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL)
            continue;
        if (SDL_Sensor* sensor = SDL_SensorOpen(i))
            return std::unique_ptr<SdlAccelerometer>(new SdlAccelerometer(sensor));
        EngineLog::Write(std::string("accelerometer ") + std::to_string(i) +
                         " did not open: " + SDL_GetError());
    }
    // A device without one (a desktop, as a rule) is no failure: the run simply has none.
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
    return nullptr;
}

SdlAccelerometer::~SdlAccelerometer() {
    // SDL_Quit, when it came first, has closed the sensor already.
    if (SDL_WasInit(SDL_INIT_SENSOR) == 0)
        return;
    SDL_SensorClose(_sensor);
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

Vec3 SdlAccelerometer::Read() {
    // Without an event loop to pump it (headless), the sensor's state moves only when asked.
    SDL_SensorUpdate();
    float values[3] = {0, 0, 0};
    if (SDL_SensorGetData(_sensor, values, 3) != 0)
        return {0, STANDARD_GRAVITY, 0};
    return {values[0], values[1], values[2]};
}

}  // namespace platform
