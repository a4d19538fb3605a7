#pragma once

#include <string>
#include <string_view>

#include "platform/assets/AudioClip.h"

namespace platform {

// Plays the app's sound effects: each clip once, no loop, no delay, at the default volume and
// pitch. Clips are loaded before use, so a shot's play call neither allocates nor reads a file;
// a clip that is played without having been preloaded is loaded on the spot and that is logged
// as a warning. A clip that cannot be loaded is logged once and stays silent.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    virtual void Preload(const AudioClip& clip) = 0;
    virtual bool IsLoaded(const AudioClip& clip) const = 0;
    virtual void Play(const AudioClip& clip) = 0;
    // Stops every sound effect that is playing.
    virtual void StopAll() = 0;

    // The one global mute of sound effects: while it is on, plays go on but nothing is heard.
    virtual void SetMute(bool muted) = 0;
    virtual bool IsMuted() const = 0;

    // The level of every sound effect, 0 (silent) to 1 (as authored), clamped; under the mute,
    // which silences whatever the level. Takes effect on the sounds playing too.
    virtual void SetVolume(float volume) = 0;
    virtual float Volume() const = 0;

protected:
    // The key a clip is kept under: its file, so that two clip objects of the same file share
    // one loaded sound. A reference into the clip, so looking it up allocates nothing.
    static const std::string& KeyOf(const AudioClip& clip) { return clip.file.native(); }
    static void WarnLoadedLate(const AudioClip& clip);
    static std::string Describe(const AudioClip& clip);
};

}  // namespace platform
