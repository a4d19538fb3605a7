#include "FakeCameraPage.h"

#include <algorithm>
#include <cstring>

#include "platform/web/WebCameraLibrary.h"

FakeCameraPage& FakeCameraPage::Instance() {
    static FakeCameraPage page;
    return page;
}

namespace {

FakeCamera& CameraOf(int id) {
    return FakeCameraPage::Instance().Camera(id);
}

}  // namespace

extern "C" {

void gunsim_camera_watch() {
    ++FakeCameraPage::Instance().watches;
}

int gunsim_camera_create(int front, int width, int height, int fps) {
    auto& cameras = FakeCameraPage::Instance().cameras;
    FakeCamera& record = cameras.emplace_back();
    record.front = front;
    record.width = width;
    record.height = height;
    record.fps = fps;
    return static_cast<int>(cameras.size());
}

int gunsim_camera_start(int camera) {
    FakeCamera& record = CameraOf(camera);
    ++record.starts;
    if (!FakeCameraPage::Instance().offersCameras) {
        record.failure = "this browser offers no camera to pages";
        return 0;
    }
    return 1;
}

void gunsim_camera_stop(int camera) {
    ++CameraOf(camera).stops;
}

void gunsim_camera_destroy(int camera) {
    CameraOf(camera).destroyed = true;
}

int gunsim_camera_poll(int camera) {
    FakeCamera& record = CameraOf(camera);
    if (!record.failure.empty())
        return static_cast<int>(platform::BrowserFrame::Failed);
    if (!record.newFrame)
        return static_cast<int>(platform::BrowserFrame::Nothing);
    record.newFrame = false;
    return static_cast<int>(platform::BrowserFrame::New);
}

int gunsim_camera_frame_width(int camera) {
    return CameraOf(camera).frameWidth;
}

int gunsim_camera_frame_height(int camera) {
    return CameraOf(camera).frameHeight;
}

void gunsim_camera_copy(int camera, uint8_t* pixels, int width, int height) {
    FakeCamera& record = CameraOf(camera);
    ++record.copies;
    std::memset(pixels, record.shade, static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
}

int gunsim_camera_take_failure(int camera, char* buffer, int capacity) {
    FakeCamera& record = CameraOf(camera);
    const auto written = static_cast<int>(
        std::min(record.failure.size(), static_cast<size_t>(std::max(0, capacity - 1))));
    std::memcpy(buffer, record.failure.data(), static_cast<size_t>(written));
    buffer[written] = '\0';
    record.failure.clear();
    return written;
}

}  // extern "C"
