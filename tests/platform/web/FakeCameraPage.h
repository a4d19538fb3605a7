#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The page's side of the browser's camera as the tests play it, in place of WebCamera.js: a
// record per camera of what the app asked of it, and the frames and failures a test hands it.
struct FakeCamera {
    int front = 0;
    int width = 0;
    int height = 0;
    int fps = 0;
    int starts = 0;
    int stops = 0;
    int copies = 0;
    bool destroyed = false;
    // The video's size once a stream plays; none before.
    int frameWidth = 0;
    int frameHeight = 0;
    bool newFrame = false;
    std::string failure;
    // The value every byte of the next copied frame gets.
    uint8_t shade = 0;
};

struct FakeCameraPage {
    std::vector<FakeCamera> cameras;
    // Whether the page may have a camera at all.
    bool offersCameras = true;
    int watches = 0;

    static FakeCameraPage& Instance();
    // The camera of the number the page handed out.
    FakeCamera& Camera(int id) { return cameras.at(static_cast<size_t>(id - 1)); }
    FakeCamera& Last() { return cameras.back(); }
    void Reset() { *this = {}; }
};
