/*
 * Checks the desktop camera backends: which devices a backend name gives, what size and rate a
 * synthetic camera settles on, and when its frames arrive. A backend hands out textures, and a
 * synthetic texture yields pictures once Start has succeeded and Update is called on its backend.
 * Time is the number a test passes to Update, or the engine's clock in the engine test, so the
 * tests need no sleeping. Version counts the delivered frames and is the main evidence that a
 * frame came or did not.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/desktop/DesktopCameras.h"
#include "platform/desktop/SyntheticCameraDevices.h"
#include "platform/engine/Engine.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

using Names = std::vector<std::pair<std::string, bool>>;

// Keeps the backend's own order, so comparing the result also checks which camera is listed first.
Names NamesOf(const CameraDevices& devices) {
    Names names;
    for (const CameraDevice& device : devices.Devices())
        names.emplace_back(device.name, device.isFrontFacing);
    return names;
}

const std::string kFront(SyntheticCameraDevices::FRONT_NAME);
const std::string kBack(SyntheticCameraDevices::BACK_NAME);

// One backend name, the devices it must list in this order, and whether their Start must fail.
// With an empty device list startFails has no effect, since the test loops over the devices.
struct BackendCase {
    const char* backend;
    Names devices;
    bool startFails;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter; without
// it the struct would be shown as raw bytes.
void PrintTo(const BackendCase& c, std::ostream* os) {
    *os << "'" << c.backend << "'";
}

class CameraBackendTest : public ::testing::TestWithParam<BackendCase> {};

TEST_P(CameraBackendTest, ListsItsDevicesAndStartsThemOrFails) {
    const BackendCase& c = GetParam();
    const std::unique_ptr<CameraDevices> devices = CreateCameraDevices(c.backend);
    ASSERT_EQ(NamesOf(*devices), c.devices);
    for (const CameraDevice& device : devices->Devices()) {
        // Creating a texture must succeed on the failing backend too; the fault appears at Start.
        auto texture = devices->CreateTexture(device.name, 1920, 1080, 60);
        ASSERT_TRUE(texture) << texture.Error();
        const CameraStatus started = texture.Value()->Start();
        EXPECT_EQ(started.IsOk(), !c.startFails);
        EXPECT_EQ(texture.Value()->IsPlaying(), !c.startFails);
        if (c.startFails) {
            EXPECT_NE(started.Error().find("'" + device.name + "' could not start"),
                      std::string::npos);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Backends, CameraBackendTest,
    ::testing::Values(BackendCase{"", {}, false},
                      BackendCase{"synthetic", {{kFront, true}, {kBack, false}}, false},
                      BackendCase{"synthetic-front", {{kFront, true}}, false},
                      BackendCase{"synthetic-none", {}, false},
                      BackendCase{"synthetic-failing", {{kFront, true}, {kBack, false}}, true}));

TEST(CameraDevicesTest, AnUnknownBackendIsLoggedAndGivesNoCameras) {
    // Has to exist before the backend is created, as that call is what logs the message.
    const LogCapture log;
    const auto devices = CreateCameraDevices("webcam");
    EXPECT_TRUE(devices->Devices().empty());
    EXPECT_TRUE(log.Contains("unknown camera backend 'webcam'"));
}

TEST(CameraDevicesTest, ATextureForANameThatIsNoDeviceIsAnError) {
    for (const char* backend : {"", "synthetic"}) {
        const auto devices = CreateCameraDevices(backend);
        const auto texture = devices->CreateTexture("Webcam 0", 640, 480, 30);
        ASSERT_FALSE(texture) << backend;
        EXPECT_NE(texture.Error().find("'Webcam 0'"), std::string::npos);
    }
}

// A request and the picture expected for it. The shape is kept inside 640 x 360: 2340 x 1080
// scales by 640 / 2340 to 640 x 295, and 1080 x 2340 by 360 / 2340 to 166 x 360. A request that
// already fits, 320 x 240 at 15 fps, is left alone; 60 fps comes down to 30, and zeros give 640 x
// 360 at 30.
struct SizeCase {
    int requestedWidth, requestedHeight, requestedFps;
    int width, height, fps;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.requestedWidth << "x" << c.requestedHeight << "@" << c.requestedFps;
}

class SyntheticCameraSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SyntheticCameraSizeTest, RendersSmallInTheRequestedShapeAndReportsTheRequest) {
    const SizeCase& c = GetParam();
    SyntheticCameraDevices devices;
    auto created =
        devices.CreateTexture(kBack, c.requestedWidth, c.requestedHeight, c.requestedFps);
    ASSERT_TRUE(created);
    // The cast is unchecked, so it relies on this backend creating SyntheticCameraTexture objects.
    const auto& texture = static_cast<const SyntheticCameraTexture&>(*created.Value());
    EXPECT_EQ(texture.DeviceName(), kBack);
    EXPECT_EQ(texture.RequestedWidth(), c.requestedWidth);
    EXPECT_EQ(texture.RequestedHeight(), c.requestedHeight);
    EXPECT_EQ(texture.RequestedFps(), c.requestedFps);
    EXPECT_EQ(texture.Width(), c.width);
    EXPECT_EQ(texture.Height(), c.height);
    EXPECT_EQ(texture.Fps(), c.fps);
    ASSERT_NE(texture.Pixels(), nullptr);
}

// The app asks for the screen's size swapped (2340 x 1080 on a 1080 x 2340 phone) at 60 fps.
INSTANTIATE_TEST_SUITE_P(Sizes, SyntheticCameraSizeTest,
                         ::testing::Values(SizeCase{2340, 1080, 60, 640, 295, 30},
                                           SizeCase{1080, 2340, 60, 166, 360, 30},
                                           SizeCase{320, 240, 15, 320, 240, 15},
                                           SizeCase{0, 0, 0, 640, 360, 30}));

// A back camera at 30 frames a second, driven by hand on virtual time.
class SyntheticCameraTest : public ::testing::Test {
protected:
    SyntheticCameraTest() {
        auto created = devices.CreateTexture(kBack, 1280, 720, 30);
        texture = std::move(created.Value());
    }

    // Copies the pixels, 4 bytes each, so a picture can still be compared after later updates have
    // changed the texture. The fixture's 1280 x 720 request gives 640 x 360, so a copy is 921,600
    // bytes.
    std::vector<uint8_t> Picture() const {
        const size_t bytes =
            static_cast<size_t>(texture->Width()) * static_cast<size_t>(texture->Height()) * 4;
        return {texture->Pixels(), texture->Pixels() + bytes};
    }

    SyntheticCameraDevices devices;
    std::unique_ptr<CameraTexture> texture;
};

TEST_F(SyntheticCameraTest, DeliversNoFrameBeforeItIsStarted) {
    devices.Update(0);
    devices.Update(1);
    EXPECT_FALSE(texture->IsPlaying());
    EXPECT_EQ(texture->Version(), 0u);
}

TEST_F(SyntheticCameraTest, DeliversAFreshPictureEveryFramePeriodOfVirtualTime) {
    ASSERT_TRUE(texture->Start());
    // The first update after Start delivers at once, whatever the time, and later frames are
    // counted from it: 10.0, then 10.0333, 10.0667 and so on.
    devices.Update(10.0);
    EXPECT_EQ(texture->Version(), 1u);
    std::vector<uint8_t> previous = Picture();

    // Half a period later the next frame is not yet due, so the version stays.
    devices.Update(10.0 + 0.5 / 30);
    EXPECT_EQ(texture->Version(), 1u);
    for (int frame = 1; frame <= 5; ++frame) {
        // Computed from the frame number rather than added up, so rounding errors do not gather
        // over the loop.
        devices.Update(10.0 + frame / 30.0);
        EXPECT_EQ(texture->Version(), static_cast<uint64_t>(1 + frame));
        const std::vector<uint8_t> picture = Picture();
        EXPECT_NE(picture, previous) << "frame " << frame;
        // The moving band shows in the bars, not only in the frame counter below them.
        EXPECT_NE(std::memcmp(picture.data(), previous.data(), size_t(texture->Width()) * 4), 0);
        previous = picture;
    }
}

TEST_F(SyntheticCameraTest, SkipsMissedFramesInsteadOfCatchingUp) {
    ASSERT_TRUE(texture->Start());
    devices.Update(0);
    // Two seconds cover 60 periods, yet the version rises by one, from 1 to 2.
    devices.Update(2.0);
    EXPECT_EQ(texture->Version(), 2u);
    // Half a period after the late frame nothing is due. A camera still catching up would deliver
    // here.
    devices.Update(2.0 + 1 / 60.0);
    EXPECT_EQ(texture->Version(), 2u);
    devices.Update(2.0 + 1 / 30.0);
    EXPECT_EQ(texture->Version(), 3u);
}

TEST_F(SyntheticCameraTest, StopFreezesThePictureAndAStartResumesIt) {
    ASSERT_TRUE(texture->Start());
    devices.Update(0);
    devices.Update(1 / 30.0);
    ASSERT_TRUE(texture->Stop());
    EXPECT_FALSE(texture->IsPlaying());
    const std::vector<uint8_t> frozen = Picture();
    // Virtual time runs far past the next period while the camera is stopped; neither version nor
    // pixels may move.
    devices.Update(1);
    devices.Update(2);
    EXPECT_EQ(texture->Version(), 2u);
    EXPECT_EQ(Picture(), frozen);

    ASSERT_TRUE(texture->Start());
    // The version goes on from 2 to 3 instead of starting again, so a reader comparing versions
    // notices the new frame.
    devices.Update(3);
    EXPECT_EQ(texture->Version(), 3u);
    EXPECT_NE(Picture(), frozen);
}

TEST_F(SyntheticCameraTest, SaysWhenItsNextFrameIsDueAndDeliversItThen) {
    EXPECT_TRUE(devices.NextFrameDue().IsWhenWoken()) << "not started";
    ASSERT_TRUE(texture->Start());
    EXPECT_TRUE(devices.NextFrameDue().IsAtOnce()) << "its first frame awaited";
    devices.Update(10.0);
    for (int frame = 1; frame <= 3; ++frame) {
        const FrameDue due = devices.NextFrameDue();
        EXPECT_NEAR(due.Time(), 10.0 + frame / 30.0, 1e-6) << "frame " << frame;
        // Feeding the answer straight back must yield a frame. An answer slightly too early would
        // wake a sleeping loop for nothing.
        devices.Update(due.Time());
        EXPECT_EQ(texture->Version(), static_cast<uint64_t>(1 + frame)) << "frame " << frame;
    }
    ASSERT_TRUE(texture->Stop());
    EXPECT_TRUE(devices.NextFrameDue().IsWhenWoken()) << "stopped";
}

TEST(SyntheticCameraFaultTest, AFailedStopIsReportedAndTheCameraRunsOn) {
    SyntheticCameraSettings settings;
    settings.faults.failOnStop = true;
    SyntheticCameraDevices devices(settings);
    auto texture = std::move(devices.CreateTexture(kFront, 640, 360, 30).Value());
    // Start has not run yet, so the stop fault is not reached and Stop succeeds.
    EXPECT_TRUE(texture->Stop()) << "a camera that never started has nothing to stop";
    ASSERT_TRUE(texture->Start());
    const CameraStatus stopped = texture->Stop();
    ASSERT_FALSE(stopped);
    EXPECT_NE(stopped.Error().find("could not stop"), std::string::npos);
    EXPECT_TRUE(texture->IsPlaying());
}

TEST(SyntheticCameraFaultTest, AFailedStartDeliversNoFrames) {
    SyntheticCameraSettings settings;
    settings.faults.failOnStart = true;
    SyntheticCameraDevices devices(settings);
    auto texture = std::move(devices.CreateTexture(kBack, 640, 360, 30).Value());
    EXPECT_FALSE(texture->Start());
    // The first update would deliver a frame at once if the camera were playing, so version 0
    // proves it is not.
    devices.Update(0);
    devices.Update(1);
    EXPECT_EQ(texture->Version(), 0u);
}

// Both cameras have the same size and get the same update, so their bars differ by the mirroring.
// The bars end in black on the back camera's right; the front camera shows their white left end
// there.
TEST(SyntheticCameraPictureTest, TheFrontCameraShowsTheBarsMirrored) {
    SyntheticCameraDevices devices;
    auto front = std::move(devices.CreateTexture(kFront, 640, 360, 30).Value());
    auto back = std::move(devices.CreateTexture(kBack, 640, 360, 30).Value());
    ASSERT_TRUE(front->Start());
    ASSERT_TRUE(back->Start());
    devices.Update(0);
    // Leftmost and rightmost pixels of the middle row, clear of the band at the left edge.
    const auto pixel = [](const CameraTexture& t, int x) {
        // Halving the height first gives a whole row: at 640 x 360, row 180 starts at pixel
        // 115,200, so x = 639 is pixel 115,839, at byte 463,356.
        const uint8_t* p = t.Pixels() + (static_cast<size_t>(t.Height() / 2 * t.Width() + x) * 4);
        return std::vector<uint8_t>(p, p + 4);
    };
    const int right = back->Width() - 1;
    EXPECT_EQ(pixel(*back, right), (std::vector<uint8_t>{0, 0, 0, 255}));
    EXPECT_EQ(pixel(*front, right), (std::vector<uint8_t>{255, 255, 255, 255}));
}

TEST(SyntheticCameraEngineTest, AsAFrameSystemItDeliversFramesOnTheEngineClock) {
    Engine engine;
    SyntheticCameraDevices devices;
    engine.AddFrameSystem(devices);
    // The request for 60 fps is held to 30, so the 60 ticks below, one second in total, give 30
    // frames.
    auto texture = std::move(devices.CreateTexture(kBack, 2340, 1080, 60).Value());
    ASSERT_TRUE(texture->Start());
    for (int i = 0; i < 60; ++i)
        engine.Tick(1 / 60.0);
    EXPECT_EQ(texture->Version(), 30u);
    // As the later declaration, devices is destroyed before engine, so it is taken out while it
    // still exists.
    engine.RemoveFrameSystem(devices);
}

TEST(SyntheticCameraLifetimeTest, TexturesAndTheirBackendMayEndInEitherOrder) {
    auto devices = std::make_unique<SyntheticCameraDevices>();
    auto first = std::move(devices->CreateTexture(kBack, 640, 360, 30).Value());
    auto second = std::move(devices->CreateTexture(kFront, 640, 360, 30).Value());
    ASSERT_TRUE(first->Start());
    ASSERT_TRUE(second->Start());
    // A playing texture ends first; the update must pass over it and still serve the second one.
    first.reset();
    devices->Update(0);
    EXPECT_EQ(second->Version(), 1u);
    // Now the backend goes while a texture still plays, and that texture's Stop must work without
    // it.
    devices.reset();
    EXPECT_TRUE(second->Stop());
}

}  // namespace
}  // namespace platform
