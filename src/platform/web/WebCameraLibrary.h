#pragma once

#include <cstdint>

// The page's side of the camera (WebCamera.js), as the app calls it. A camera is a number the
// page hands out; the page answers what it learns later through the functions the app exports
// (gunsim_camera_answered, gunsim_camera_torch_failed).
namespace platform {

enum class BrowserFrame : int { Nothing = 0, New = 1, Failed = 2 };
enum class BrowserTorch : int { Flashing = 0, NoCameraInUse = 1, NoCapabilities = 2, NoTorch = 3 };

}  // namespace platform

extern "C" {
void gunsim_camera_watch();
int gunsim_camera_create(int front, int width, int height, int fps);
// 0 when the page can have no camera at all; the failure says why.
int gunsim_camera_start(int camera);
void gunsim_camera_stop(int camera);
void gunsim_camera_destroy(int camera);
// A BrowserFrame.
int gunsim_camera_poll(int camera);
int gunsim_camera_frame_width(int camera);
int gunsim_camera_frame_height(int camera);
void gunsim_camera_copy(int camera, uint8_t* pixels, int width, int height);
// The bytes written, without the closing zero.
int gunsim_camera_take_failure(int camera, char* buffer, int capacity);
int gunsim_camera_allowed();
void gunsim_camera_ask(int request);
// A BrowserTorch.
int gunsim_camera_flash_torch();
}
