/*
 * Plays short sound clips through SDL_mixer, each decoded in full to memory and kept under its key
 * until the player is destroyed. Open starts the audio subsystem and device, then hands out the
 * player. Preload and PlayClip share one map of loaded sounds, so a clip not preloaded is loaded
 * during its first play call. Mute and volume act on the master volume, apart from the volume
 * given to each play. OpenSoundPlayer falls back to a silent player when the device cannot be
 * opened.
 */
#include "platform/sdl/SdlSoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cassert>
#include <cmath>

#include "platform/audio/NullSoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"

namespace platform {

namespace {

// Set once the device is open and cleared by the destructor; the assert in Open reads it to catch
// a second player.
bool gDeviceOpen = false;

std::string MixerError() {
    const char* error = Mix_GetError();
    return error && *error ? error : "no reason given";
}

}  // namespace

// Each failure undoes the steps already taken, so a failed Open leaves the flag false and can be
// tried again.
Result<std::unique_ptr<SdlSoundPlayer>> SdlSoundPlayer::Open(const SdlAudioSettings& settings) {
    using R = Result<std::unique_ptr<SdlSoundPlayer>>;
    assert(!gDeviceOpen && "SdlSoundPlayer::Open while another SdlSoundPlayer is open");
    assert(settings.frequency > 0 && settings.bufferFrames > 0 && settings.mixingChannels > 0 &&
           "SdlSoundPlayer::Open with a non-positive setting");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return R::Fail(std::string("SDL audio did not start: ") + SDL_GetError());
    const int decoders = Mix_Init(MIX_INIT_OGG);
    if ((decoders & MIX_INIT_OGG) == 0)
        Log::Warning("SoundPlayer: no OGG decoder (" + MixerError() + "); only WAV clips play");
    // The device may change the frequency, channel count and buffer size but not the sample
    // format, so the real values are queried afterwards instead of being taken from the settings.
    if (Mix_OpenAudioDevice(settings.frequency, MIX_DEFAULT_FORMAT, 2, settings.bufferFrames,
                            nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE |
                                SDL_AUDIO_ALLOW_SAMPLES_CHANGE) != 0) {
        // Copied before the shutdown calls, which could replace the mixer's last error.
        const std::string error = MixerError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return R::Fail("no audio device opened: " + error);
    }
    int frequency = 0;
    Uint16 format = 0;
    int outputChannels = 0;
    Mix_QuerySpec(&frequency, &format, &outputChannels);
    const int mixingChannels = Mix_AllocateChannels(settings.mixingChannels);
    // For 16-bit stereo this gives 16 / 8 * 2 = 4 bytes.
    const int bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * outputChannels;
    gDeviceOpen = true;
    std::unique_ptr<SdlSoundPlayer> player(
        new SdlSoundPlayer(frequency, outputChannels, bytesPerFrame, mixingChannels));
    // The callback keeps a raw pointer; moving the unique_ptr into the result leaves the object at
    // the same address, so it stays valid until the destructor unhooks it.
    Mix_SetPostMix(&SdlSoundPlayer::OnPostMix, player.get());
    EngineLog::Write("SoundPlayer: audio open on '" + std::string(SDL_GetCurrentAudioDriver()) +
                     "' at " + std::to_string(frequency) + " Hz, " +
                     std::to_string(outputChannels) + " output channels, " +
                     std::to_string(mixingChannels) + " mixing channels, asked for " +
                     std::to_string(settings.bufferFrames) + " frames a buffer");
    return R::Ok(std::move(player));
}

SdlSoundPlayer::SdlSoundPlayer(int frequency, int outputChannels, int bytesPerFrame,
                               int mixingChannels)
    : _frequency(frequency),
      _outputChannels(outputChannels),
      _bytesPerFrame(bytesPerFrame),
      _mixingChannels(mixingChannels) {}

// Playback stops and the callback is removed first, so the audio thread touches neither freed
// samples nor a dying player.
SdlSoundPlayer::~SdlSoundPlayer() {
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    // The chunks go while the mixer that played them is still open.
    _chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gDeviceOpen = false;
}

// A sound already loaded whole but without parts is split here without decoding the file again.
void SdlSoundPlayer::Preload(const AudioClip& clip) {
    const auto it = _chunks.find(KeyOf(clip));
    if (it == _chunks.end())
        Load(clip);
    else if (it->second.parts.empty())
        SplitIntoParts(clip, it->second);
}

bool SdlSoundPlayer::IsLoaded(const AudioClip& clip) const {
    const auto it = _chunks.find(KeyOf(clip));
    return it != _chunks.end() && ChunkOf(clip, it->second);
}

// The whole file is decoded here, Ogg Vorbis included, so a play call only points the mixer at
// samples in memory.
SdlSoundPlayer::LoadedSound& SdlSoundPlayer::Load(const AudioClip& clip) {
    OwnedChunk chunk(Mix_LoadWAV(clip.file.c_str()));
    if (!chunk)
        Log::Error("SoundPlayer: cannot load " + Describe(clip) + ": " + MixerError() +
                   "; it stays silent");
    // A failed load is stored too, with a null chunk, so later plays stay silent without reading
    // the file and logging the error again.
    LoadedSound& sound =
        _chunks.emplace(KeyOf(clip), LoadedSound{std::move(chunk), {}}).first->second;
    SplitIntoParts(clip, sound);
    return sound;
}

void SdlSoundPlayer::SplitIntoParts(const AudioClip& clip, LoadedSound& sound) const {
    if (clip.parts <= 1 || !sound.whole || _bytesPerFrame <= 0)
        return;
    // Dividing by the frame size first keeps every part on a frame boundary. With 1003 bytes, 4
    // bytes a frame and 3 parts: 250 frames, 83 a part, 332 bytes; the last 7 bytes belong to no
    // part.
    const Uint32 partBytes = sound.whole->alen / static_cast<Uint32>(_bytesPerFrame) /
                             static_cast<Uint32>(clip.parts) * static_cast<Uint32>(_bytesPerFrame);
    if (partBytes == 0) {
        Log::Error("SoundPlayer: " + Describe(clip) + " is too short for " +
                   std::to_string(clip.parts) + " parts; its parts stay silent");
        return;
    }
    sound.parts.reserve(static_cast<size_t>(clip.parts));
    for (int i = 0; i < clip.parts; ++i) {
        // Mix_QuickLoad_RAW copies no samples: each part points into the whole chunk's buffer,
        // which must outlive it.
        sound.parts.emplace_back(
            Mix_QuickLoad_RAW(sound.whole->abuf + static_cast<size_t>(i) * partBytes, partBytes));
    }
}

// Null means silence: the load failed, the part index is out of range, or the sound was never
// split.
Mix_Chunk* SdlSoundPlayer::ChunkOf(const AudioClip& clip, const LoadedSound& sound) {
    if (clip.parts <= 1)
        return sound.whole.get();
    if (clip.part < 0 || static_cast<size_t>(clip.part) >= sound.parts.size())
        return nullptr;
    return sound.parts[static_cast<size_t>(clip.part)].get();
}

void SdlSoundPlayer::PlayClip(const AudioClip& clip, float volume) {
    const auto it = _chunks.find(KeyOf(clip));
    Mix_Chunk* chunk = nullptr;
    if (it != _chunks.end()) {
        chunk = ChunkOf(clip, it->second);
    } else {
        WarnLoadedLate(clip);
        chunk = ChunkOf(clip, Load(clip));
    }
    if (!chunk)
        return;
    // A free channel first, and its volume set before it starts, so the sound never plays a
    // moment at the volume of the one before. Every channel busy: the newest shot matters more
    // than the tail of the oldest one.
    int channel = Mix_GroupAvailable(-1);
    const bool takeOver = channel < 0;
    if (takeOver)
        channel = Mix_GroupOldest(-1);
    if (channel < 0)
        return;
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    // Starting on a busy channel cuts off its sound; the takeover counts only if the new one
    // started.
    if (Mix_PlayChannel(channel, chunk, 0) >= 0 && takeOver)
        ++_takenOver;
}

void SdlSoundPlayer::StopAll() {
    Mix_HaltChannel(-1);
}

void SdlSoundPlayer::SetMute(bool muted) {
    _muted = muted;
    ApplyMasterVolume();
}

void SdlSoundPlayer::SetVolume(float volume) {
    _volume = Clamp01(volume);
    ApplyMasterVolume();
}

// Muting leaves _volume untouched, so unmuting brings it back; a volume of 0.25 becomes 32 of 128.
void SdlSoundPlayer::ApplyMasterVolume() const {
    Mix_MasterVolume(_muted ? 0 : static_cast<int>(std::lround(_volume * MIX_MAX_VOLUME)));
}

int SdlSoundPlayer::PlayingCount() const {
    return Mix_Playing(-1);
}

// Called by the mixer on the audio thread after each mixed buffer, hence the atomic store. Relaxed
// order is enough for a lone number: 4096 bytes at 4 a frame store 1024.
void SdlSoundPlayer::OnPostMix(void* self, uint8_t* /*stream*/, int length) {
    auto* const player = static_cast<SdlSoundPlayer*>(self);
    if (player->_bytesPerFrame > 0)
        player->_bufferFrames.store(length / player->_bytesPerFrame, std::memory_order_relaxed);
}

std::unique_ptr<SoundPlayer> OpenSoundPlayer(const SdlAudioSettings& settings) {
    auto opened = SdlSoundPlayer::Open(settings);
    if (opened)
        return std::move(opened.Value());
    Log::Error("SoundPlayer: " + opened.Error() + "; the app goes on without sound");
    return std::make_unique<NullSoundPlayer>();
}

}  // namespace platform
