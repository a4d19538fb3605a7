#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/SoundPlayer.h"
#include "platform/base/Result.h"
#include "platform/sdl/SdlHandles.h"

namespace platform {

struct SdlAudioSettings {
    int frequency = 48000;
    // Frames per device buffer. The device may insist on another size; BufferFrames tells.
    int bufferFrames = 256;
    // Mixing channels: one per sound playing at once. SDL_mixer's default of 8 drops the ninth
    // overlapping shot of rapid fire.
    int mixingChannels = 64;
};

// The sound player on SDL_mixer. Only one can be open at a time, since SDL_mixer drives one
// device. The mute and the volume are the mixer's master volume: per-channel volumes would be
// overwritten by the next play on that channel.
class SdlSoundPlayer final : public SoundPlayer {
public:
    // Opens the default audio device; fails with the reason when there is none.
    static Result<std::unique_ptr<SdlSoundPlayer>> Open(const SdlAudioSettings& settings = {});
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void Preload(const AudioClip& clip) override;
    bool IsLoaded(const AudioClip& clip) const override;
    void StopAll() override;
    void SetMute(bool muted) override;
    bool IsMuted() const override { return _muted; }
    void SetVolume(float volume) override;
    float Volume() const override { return _volume; }

    // What the device was opened with.
    int Frequency() const { return _frequency; }
    int OutputChannels() const { return _outputChannels; }
    int MixingChannels() const { return _mixingChannels; }
    // The frames the device takes per buffer, known once it has asked for its first buffer;
    // zero before that.
    int BufferFrames() const { return _bufferFrames.load(std::memory_order_relaxed); }
    // The sounds playing now, on every channel.
    int PlayingCount() const;
    // Plays that found every channel busy and took over the one that had played longest.
    int64_t TakenOverCount() const { return _takenOver; }

protected:
    void PlayClip(const AudioClip& clip, float volume) override;

private:
    // A decoded file, and its parts when clips play it in parts: each part a chunk over the
    // whole one's samples, so splitting copies nothing.
    struct LoadedSound {
        OwnedChunk whole;  // null for a file that failed to load
        std::vector<OwnedChunk> parts;
    };

    SdlSoundPlayer(int frequency, int outputChannels, int bytesPerFrame, int mixingChannels);
    LoadedSound& Load(const AudioClip& clip);
    void SplitIntoParts(const AudioClip& clip, LoadedSound& sound) const;
    static Mix_Chunk* ChunkOf(const AudioClip& clip, const LoadedSound& sound);
    void ApplyMasterVolume() const;
    static void OnPostMix(void* self, uint8_t* stream, int length);

    std::unordered_map<std::string, LoadedSound> _chunks;
    const int _frequency;
    const int _outputChannels;
    const int _bytesPerFrame;
    const int _mixingChannels;
    std::atomic<int> _bufferFrames = 0;
    int64_t _takenOver = 0;
    bool _muted = false;
    float _volume = 1;
};

// The app's sound player: the SDL one, or, when no audio device opens, a silent one after
// logging why.
std::unique_ptr<SoundPlayer> OpenSoundPlayer(const SdlAudioSettings& settings = {});

}  // namespace platform
