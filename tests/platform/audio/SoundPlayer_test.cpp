/*
 * Checks the bookkeeping of the sound player that stands in for real audio: what it counts, how
 * volume and mute combine, and how it treats clips that were not preloaded. Each test builds its
 * own player, so counts and loaded clips do not carry over. The two clips are shared constants.
 */
#include <gtest/gtest.h>

#include "platform/audio/NullSoundPlayer.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

const AudioClip kShot{"Sounds/Shot", "/assets/Sounds/Shot.wav"};
const AudioClip kClick{"Sounds/Click", "/assets/Sounds/Click.wav"};

TEST(NullSoundPlayerTest, CountsPlaysPerClipAndOnlyUnmutedOnesAsAudible) {
    NullSoundPlayer player;
    player.Preload(kShot);
    player.Preload(kClick);
    player.Play(kShot);
    player.SetMute(true);
    player.Play(kShot);
    player.Play(kClick);
    player.SetMute(false);
    player.Play(kShot);

    // The second and third plays fall under the mute: they count as plays, but only the first and
    // the last are audible.
    EXPECT_EQ(player.PlayCount(), 4);
    EXPECT_EQ(player.PlayCount(kShot), 3);
    EXPECT_EQ(player.PlayCount(kClick), 1);
    EXPECT_EQ(player.AudiblePlayCount(), 2);
}

TEST(NullSoundPlayerTest, APlayIsHeardAtTheVolumeAndNotAtAllUnderTheMute) {
    NullSoundPlayer player;
    player.Preload(kShot);
    EXPECT_FLOAT_EQ(player.Volume(), 1.0f);
    struct Case {
        float volume = 0;
        bool muted = false;
        float heard = 0;
    };
    // Volumes are held to the range 0 to 1, so -2 is heard as 0 and 5 as 1. Muting gives 0
    // whatever the volume.
    for (const Case& c :
         {Case{0.4f, false, 0.4f}, Case{0.4f, true, 0}, Case{-2, false, 0}, Case{5, false, 1}}) {
        player.SetVolume(c.volume);
        player.SetMute(c.muted);
        player.Play(kShot);
        EXPECT_FLOAT_EQ(player.LastPlayVolume(), c.heard) << c.volume << " " << c.muted;
    }
}

TEST(NullSoundPlayerTest, ClipObjectsOfOneFileShareTheirLoadedSound) {
    NullSoundPlayer player;
    player.Preload(kShot);
    // Differs in name but not in file, so finding it loaded and counted under kShot shows that the
    // file is the key.
    const AudioClip sameFile{"Other/Name", kShot.file};
    EXPECT_TRUE(player.IsLoaded(sameFile));
    player.Play(sameFile);
    EXPECT_EQ(player.PlayCount(kShot), 1);
}

TEST(NullSoundPlayerTest, WarnsOnceAboutAClipPlayedBeforeItWasPreloaded) {
    NullSoundPlayer player;
    player.Preload(kClick);
    const LogCapture log;
    player.Play(kClick);
    EXPECT_TRUE(log.Lines().empty());

    // The first play warns and also loads the clip, so the second is silent; both are counted.
    player.Play(kShot);
    player.Play(kShot);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("'Sounds/Shot'"), std::string::npos);
    EXPECT_NE(log.Lines()[0].find("before it was preloaded"), std::string::npos);
    EXPECT_EQ(log.Levels()[0], LogLevel::Warning);
    EXPECT_TRUE(player.IsLoaded(kShot));
    EXPECT_EQ(player.PlayCount(kShot), 2);
}

}  // namespace
}  // namespace platform
