/*
 * Drives the gun screen's camera toggle and checks the permission request, the camera texture and
 * whether the picture is shown. Permission reaches the preview in two ways: as the Java layer's
 * answer to a query, and as granted or denied events on the hub. The tests open a screen with a
 * chosen answer, move the toggle, publish events where needed, and then read the preview, the raw
 * image and the popup stack.
 */
#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "gun/CatalogueGuns.h"
#include "gun/GunFixture.h"
#include "platform/desktop/SyntheticCameraDevices.h"
#include "platform/render/RawImage.h"
#include "platform/text/Localize.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIToggle.h"
#include "popups/AlertPopup.h"

namespace {

// The camera preview behind the gun, on the synthetic cameras, with a Java layer that grants
// the permission when a test says so.
class CameraPreviewTest : public GunScreenFixture {
protected:
    // The Java answer and the tutorial flag are set after the app has started but before the gun
    // is opened, so they are in place at the first show. IsPlayTut1 is left alone, which lets a
    // test see the toggle set it.
    GunViewController& OpenScreen(bool granted) {
        StartScreen();
        java->SetBoolAnswer("IsCameraPermissionGranted", granted);
        Service<GameDataController>().IsPlayTut(true);
        return Open(MakeGun(kMarksmanRifle, 10, 2.0f));
    }
    static CameraPreview& Preview(const GunViewController& screen) { return *screen.Preview(); }
    bool PictureShown(const GunViewController& screen) const {
        return screen._rawImage->GetGameObject().ActiveSelf();
    }
    // "ShowAlert" as the instruction brings up the alert, while an empty one only switches the
    // toggle off. The frame gives the screen time to react before the test looks.
    void Deny(std::string instruction) {
        CameraPermissionDeniedEvent denied(this);
        denied.Instruction = std::move(instruction);
        Service<platform::IMessageHub>().Publish(denied);
        Frames(1);
    }
    // The event does not change what the Java layer answers, so tests set
    // IsCameraPermissionGranted to true before calling this.
    void Grant() {
        Service<platform::IMessageHub>().Publish(CameraPermissionGrantedEvent(this));
        Frames(1);
    }
};

TEST_F(CameraPreviewTest, WithoutPermissionTheToggleAsksAndAGrantOpensThePreview) {
    GunViewController& screen = OpenScreen(false);
    screen.showCamToggle->SetIsOn(true);
    EXPECT_TRUE(Service<GameDataController>().IsPlayTut1()) << "the camera tutorial is done";
    EXPECT_EQ(CallCount("RequestCameraPermission"), 1);
    // While the answer is awaited the toggle stays on and the pending flag records that a show is
    // owed. The grant below uses it up.
    EXPECT_TRUE(Preview(screen).IsPendingShowCam());
    EXPECT_TRUE(screen.showCamToggle->IsOn());
    EXPECT_FALSE(PictureShown(screen));

    java->SetBoolAnswer("IsCameraPermissionGranted", true);
    Grant();
    EXPECT_FALSE(Preview(screen).IsPendingShowCam());
    EXPECT_TRUE(PictureShown(screen));
    ASSERT_NE(Preview(screen).BackCamTexture(), nullptr);
    EXPECT_EQ(Preview(screen).BackCamTexture()->DeviceName(),
              platform::SyntheticCameraDevices::BACK_NAME);
    EXPECT_TRUE(Preview(screen).BackCamTexture()->IsPlaying());
    EXPECT_EQ(screen._rawImage->texture, Preview(screen).BackCamTexture());
}

TEST_F(CameraPreviewTest, ADenialWithTheAlertInstructionExplainsAndSwitchesOff) {
    GunViewController& screen = OpenScreen(false);
    screen.showCamToggle->SetIsOn(true);
    Deny("ShowAlert");
    EXPECT_FALSE(screen.showCamToggle->IsOn());
    EXPECT_FALSE(Preview(screen).IsPendingShowCam());
    ASSERT_EQ(StackedPopups(), std::vector<std::string>{"AlertPopup"});
    auto* alert = TopPopup<AlertPopup>();
    ASSERT_NE(alert, nullptr);
    Frames(kSettleFrames);
    alert->confirmButton->PointerDown();
    alert->confirmButton->PointerUp(true);
    EXPECT_EQ(CallCount("ShowAppSetting"), 1);
}

TEST_F(CameraPreviewTest, OtherDenialsAndUnaskedGrantsOnlySwitchOffOrDoNothing) {
    GunViewController& screen = OpenScreen(false);
    screen.showCamToggle->SetIsOn(true);
    Deny("");
    EXPECT_FALSE(screen.showCamToggle->IsOn());
    EXPECT_TRUE(StackedPopups().empty());
    // The denial has ended the pending show, so a later grant must not open the camera by itself,
    // even though the query now says yes.
    java->SetBoolAnswer("IsCameraPermissionGranted", true);
    Grant();
    EXPECT_FALSE(PictureShown(screen)) << "no show was pending";
}

TEST_F(CameraPreviewTest, TheCameraIsRequestedAtTheSwappedScreenSizeAndReusedLater) {
    // Set before OpenScreen, which starts the app. The screen is 1080 wide and 2340 high, so the
    // swapped request is 2340 by 1080.
    screenHeight = 2340;
    GunViewController& screen = OpenScreen(true);
    screen.showCamToggle->SetIsOn(true);
    platform::CameraTexture* texture = Preview(screen).BackCamTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->RequestedWidth(), 2340);
    EXPECT_EQ(texture->RequestedHeight(), 1080);
    EXPECT_EQ(texture->RequestedFps(), 60);
    // Switching off stops the camera but keeps its texture, so the same pointer has to play again
    // afterwards.
    screen.showCamToggle->SetIsOn(false);
    EXPECT_FALSE(texture->IsPlaying());
    EXPECT_FALSE(PictureShown(screen));
    screen.showCamToggle->SetIsOn(true);
    EXPECT_EQ(Preview(screen).BackCamTexture(), texture) << "no second set-up";
    EXPECT_TRUE(texture->IsPlaying());
}

TEST_F(CameraPreviewTest, EachShowStartsWithThePreviewOff) {
    GunViewController& screen = OpenScreen(true);
    screen.showCamToggle->SetIsOn(true);
    platform::CameraTexture* texture = Preview(screen).BackCamTexture();
    Close();
    EXPECT_TRUE(texture->IsPlaying()) << "leaving the screen leaves the camera alone";
    // configs.back() is the gun OpenScreen made, so the same gun is shown again. It is this new
    // show, not Close, that stops the camera.
    Open(*configs.back());
    EXPECT_FALSE(screen.showCamToggle->IsOn());
    EXPECT_FALSE(texture->IsPlaying());
    EXPECT_FALSE(PictureShown(screen));
}

// Without a back camera to show, the preview used to switch on an empty picture, a white
// screen; now it stays off and the player is told with the camera alert.
TEST_F(CameraPreviewTest, DeviceSetsDecideWhatTheToggleDoes) {
    struct Case {
        const char* backend;
        // Whether the toggle's object stays active; it is hidden when the device has no camera at
        // all.
        bool toggleStays;
        // Whether a back camera texture is made. The picture and the toggle's on state must follow
        // it.
        bool texture;
    };
    for (const Case& c :
         {Case{"synthetic-front", true, false}, Case{"synthetic-none", false, false},
          Case{"synthetic-failing", true, true}}) {
        SCOPED_TRACE(c.backend);
        // Ends the app from the fixture or the previous case, so that the next start picks up the
        // new camera set.
        Stop();
        camera = c.backend;
        GunViewController& screen = OpenScreen(true);
        screen.showCamToggle->SetIsOn(true);
        EXPECT_TRUE(Preview(screen).IsCameraInit());
        EXPECT_EQ(screen.showCamToggle->GetGameObject().ActiveSelf(), c.toggleStays);
        EXPECT_EQ(Preview(screen).BackCamTexture() != nullptr, c.texture);
        EXPECT_EQ(PictureShown(screen), c.texture);
        EXPECT_EQ(screen.showCamToggle->IsOn(), c.texture);
        if (c.texture) {
            EXPECT_TRUE(StackedPopups().empty()) << "a camera that fails to start is logged";
            continue;
        }
        ASSERT_EQ(StackedPopups(), std::vector<std::string>{"AlertPopup"});
        EXPECT_TRUE(log.Contains("camera preview: no back camera to show"));
        auto* alert = TopPopup<AlertPopup>();
        ASSERT_NE(alert, nullptr);
        // Reads the translation key instead of the displayed text, which keeps the check
        // independent of the language.
        const auto term = [alert](const char* path) {
            return alert->GetGameObject()
                .FindPath(path)
                ->GetComponent<platform::Localize>()
                ->Term();
        };
        EXPECT_EQ(term("panel/title"), "key_alert");
        EXPECT_EQ(term("panel/message"), "key_camera_permission_message");
    }
}

}  // namespace
