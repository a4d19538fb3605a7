#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "FakeCameraPage.h"
#include "platform/web/WebCameraDevices.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

const std::string kBack(WebCameraDevices::BACK_NAME);
const std::string kFront(WebCameraDevices::FRONT_NAME);

class WebCameraTest : public ::testing::Test {
protected:
    // The backend is made after the page is reset, since it starts watching the permission at
    // once.
    WebCameraTest() {
        FakeCameraPage::Instance().Reset();
        devices = std::make_unique<WebCameraDevices>();
    }

    std::unique_ptr<CameraTexture> Create(const std::string& name, int width = 2400,
                                          int height = 1080) {
        auto created = devices->CreateTexture(name, width, height, 60);
        EXPECT_TRUE(created) << created.Error();
        return created ? std::move(created.Value()) : nullptr;
    }

    // The page shows a frame of the given size, and the app's frame takes it.
    void ShowFrame(int width, int height, uint8_t shade) {
        FakeCamera& camera = FakeCameraPage::Instance().Last();
        camera.frameWidth = width;
        camera.frameHeight = height;
        camera.newFrame = true;
        camera.shade = shade;
        devices->Update(0);
    }

    FakeCamera& Page() { return FakeCameraPage::Instance().Last(); }

    std::unique_ptr<WebCameraDevices> devices;
};

TEST_F(WebCameraTest, ListsTheBackCameraThenTheFrontOneAndWatchesThePermissionAtOnce) {
    ASSERT_EQ(devices->Devices().size(), 2u);
    EXPECT_EQ(devices->Devices()[0].name, kBack);
    EXPECT_FALSE(devices->Devices()[0].isFrontFacing);
    EXPECT_EQ(devices->Devices()[1].name, kFront);
    EXPECT_TRUE(devices->Devices()[1].isFrontFacing);
    EXPECT_EQ(FakeCameraPage::Instance().watches, 1);
    const auto unknown = devices->CreateTexture("Webcam 0", 640, 480, 30);
    ASSERT_FALSE(unknown);
    EXPECT_NE(unknown.Error().find("'Webcam 0'"), std::string::npos);
}

struct AskCase {
    const char* name;
    int requestedWidth, requestedHeight;
    int askedWidth, askedHeight;
};

void PrintTo(const AskCase& c, std::ostream* os) {
    *os << c.name;
}

class WebCameraAskTest : public WebCameraTest, public ::testing::WithParamInterface<AskCase> {};

TEST_P(WebCameraAskTest, AsksThePageForTheRequestWithinTheLargestPicture) {
    const AskCase& c = GetParam();
    const auto texture = Create(kFront, c.requestedWidth, c.requestedHeight);
    EXPECT_EQ(Page().front, 1);
    EXPECT_EQ(Page().width, c.askedWidth);
    EXPECT_EQ(Page().height, c.askedHeight);
    EXPECT_EQ(Page().fps, 60);
    EXPECT_EQ(texture->RequestedWidth(), c.requestedWidth);
    EXPECT_EQ(texture->RequestedHeight(), c.requestedHeight);
}

INSTANTIATE_TEST_SUITE_P(Requests, WebCameraAskTest,
                         ::testing::Values(AskCase{"a phone's screen turned", 2400, 1080, 1280,
                                                   576},
                                           AskCase{"a portrait request", 1080, 2400, 576, 1280},
                                           AskCase{"a small request", 640, 360, 640, 360},
                                           AskCase{"no size", 0, 0, 1280, 720}));

TEST_F(WebCameraTest, CopiesEachNewFrameOnceIntoPixelsAllocatedOnlyWhenTheSizeChanges) {
    const LogCapture log;
    const auto texture = Create(kBack, 1280, 720);
    ASSERT_TRUE(texture->Start());
    EXPECT_TRUE(texture->IsPlaying());
    devices->Update(0);
    EXPECT_EQ(texture->Pixels(), nullptr) << "no frame yet";
    EXPECT_EQ(texture->Version(), 0u);

    ShowFrame(640, 480, 10);
    EXPECT_EQ(texture->Width(), 640);
    EXPECT_EQ(texture->Height(), 480);
    EXPECT_EQ(texture->Version(), 1u);
    ASSERT_NE(texture->Pixels(), nullptr);
    EXPECT_EQ(texture->Pixels()[0], 10);
    const uint8_t* const pixels = texture->Pixels();

    devices->Update(0);
    EXPECT_EQ(texture->Version(), 1u) << "no new frame, no new version";
    EXPECT_EQ(Page().copies, 1);

    ShowFrame(640, 480, 20);
    EXPECT_EQ(texture->Version(), 2u);
    EXPECT_EQ(texture->Pixels(), pixels) << "the same size reuses the pixels";
    EXPECT_EQ(texture->Pixels()[640 * 480 * 4 - 1], 20);

    // A phone turned: the frames come turned, and larger than the request.
    ShowFrame(1080, 1920, 30);
    EXPECT_EQ(texture->Width(), 720);
    EXPECT_EQ(texture->Height(), 1280);
    EXPECT_EQ(texture->Version(), 3u);
    EXPECT_EQ(log.Count("camera '" + kBack + "' shows the browser's frames at 640x480"), 1u);
}

TEST_F(WebCameraTest, StopEndsTheStreamOnceAndKeepsTheLastPicture) {
    const LogCapture log;
    const auto texture = Create(kBack);
    EXPECT_TRUE(texture->Stop()) << "stopping a camera never started is nothing";
    EXPECT_EQ(Page().stops, 0);
    ASSERT_TRUE(texture->Start());
    ASSERT_TRUE(texture->Start()) << "a second start changes nothing";
    EXPECT_EQ(Page().starts, 1);
    ShowFrame(320, 240, 7);
    ASSERT_TRUE(texture->Stop());
    EXPECT_FALSE(texture->IsPlaying());
    EXPECT_EQ(Page().stops, 1);
    EXPECT_TRUE(log.Contains("camera '" + kBack + "' stopped; its stream is ended"));

    Page().newFrame = true;
    devices->Update(0);
    EXPECT_EQ(texture->Version(), 1u) << "a stopped camera takes no frames";
    ASSERT_NE(texture->Pixels(), nullptr);
    EXPECT_EQ(texture->Pixels()[0], 7);

    // Started again, it tells of its first frame again.
    ASSERT_TRUE(texture->Start());
    ShowFrame(320, 240, 8);
    EXPECT_EQ(log.Count("camera '" + kBack + "' shows the browser's frames at 320x240"), 2u);
}

TEST_F(WebCameraTest, AFailureLaterIsLoggedWithTheBrowsersReasonAndStopsTheCamera) {
    const LogCapture log;
    const auto texture = Create(kBack);
    ASSERT_TRUE(texture->Start());
    Page().failure = "could not start: NotAllowedError: Permission denied";
    devices->Update(0);
    EXPECT_FALSE(texture->IsPlaying());
    EXPECT_EQ(Page().stops, 1);
    EXPECT_TRUE(
        log.Contains("camera '" + kBack + "' could not start: NotAllowedError: Permission denied"));
    EXPECT_EQ(texture->Pixels(), nullptr);
    ASSERT_TRUE(texture->Start()) << "it may be started again";
    EXPECT_TRUE(texture->IsPlaying());
}

TEST_F(WebCameraTest, AStartOnAPageWithoutCamerasFailsAtOnceWithTheReason) {
    FakeCameraPage::Instance().offersCameras = false;
    const auto texture = Create(kBack);
    const CameraStatus started = texture->Start();
    ASSERT_FALSE(started);
    EXPECT_EQ(started.Error(),
              "camera '" + kBack + "' could not start: this browser offers no camera to pages");
    EXPECT_FALSE(texture->IsPlaying());
}

TEST_F(WebCameraTest, ATextureOutlivingItsBackendIsLetGoOfThePageWhenItGoes) {
    auto texture = Create(kBack);
    devices.reset();
    ASSERT_TRUE(texture->Start());
    texture.reset();
    EXPECT_TRUE(Page().destroyed);
}

}  // namespace
}  // namespace platform
