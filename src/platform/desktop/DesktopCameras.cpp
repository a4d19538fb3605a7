/*
 * Picks the camera backend for a run from its name. Each branch yields a usable object, never
 * null, so callers need no special case for a machine without cameras. The synthetic variants
 * share one class and differ only in the settings passed to it.
 */
#include "platform/desktop/DesktopCameras.h"

#include "platform/base/Log.h"
#include "platform/desktop/SyntheticCameraDevices.h"

namespace platform {

namespace {

// A machine without cameras.
class NoCameraDevices final : public CameraDevices {
public:
    const std::vector<CameraDevice>& Devices() const override { return _none; }
    // Fails for any name, even though Devices lists none, so a caller asking for a remembered
    // camera gets a message it can show.
    Result<std::unique_ptr<CameraTexture>> CreateTexture(std::string_view deviceName, int, int,
                                                         int) override {
        return Result<std::unique_ptr<CameraTexture>>::Fail(
            "no camera named '" + std::string(deviceName) + "': this machine has no cameras");
    }
    void Update(double) override {}
    FrameDue NextFrameDue() const override { return FrameDue::WhenWoken(); }

private:
    // Stays empty; Devices returns a reference and needs an object that lives as long as this one.
    std::vector<CameraDevice> _none;
};

}  // namespace

std::unique_ptr<CameraDevices> CreateCameraDevices(std::string_view backend) {
    if (backend.empty())
        return std::make_unique<NoCameraDevices>();
    if (backend == "synthetic")
        return std::make_unique<SyntheticCameraDevices>();
    if (backend == "synthetic-front")
        return std::make_unique<SyntheticCameraDevices>(
            SyntheticCameraSettings{.devices = SyntheticCameraSet::FrontOnly, .faults = {}});
    if (backend == "synthetic-none")
        return std::make_unique<SyntheticCameraDevices>(
            SyntheticCameraSettings{.devices = SyntheticCameraSet::None, .faults = {}});
    // The device set is not named here, so it keeps the default of the settings type.
    if (backend == "synthetic-failing")
        return std::make_unique<SyntheticCameraDevices>(
            SyntheticCameraSettings{.faults = {.failOnStart = true}});
    // The names match exactly, so "Synthetic" ends up here. Unlike the empty name, this case is
    // logged.
    Log::Error("Camera: unknown camera backend '" + std::string(backend) +
               "'; running without cameras (known: synthetic, synthetic-front, synthetic-none, "
               "synthetic-failing)");
    return std::make_unique<NoCameraDevices>();
}

}  // namespace platform
