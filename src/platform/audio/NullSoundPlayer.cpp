#include "platform/audio/NullSoundPlayer.h"

namespace platform {

void NullSoundPlayer::Preload(const AudioClip& clip) {
    _playsByClip.try_emplace(KeyOf(clip), 0);
}

bool NullSoundPlayer::IsLoaded(const AudioClip& clip) const {
    return _playsByClip.contains(KeyOf(clip));
}

void NullSoundPlayer::Play(const AudioClip& clip) {
    auto it = _playsByClip.find(KeyOf(clip));
    if (it == _playsByClip.end()) {
        WarnLoadedLate(clip);
        it = _playsByClip.try_emplace(KeyOf(clip), 0).first;
    }
    ++it->second;
    ++_playCount;
    _lastPlayVolume = _muted ? 0 : _volume;
    if (!_muted)
        ++_audiblePlayCount;
}

int64_t NullSoundPlayer::PlayCount(const AudioClip& clip) const {
    const auto it = _playsByClip.find(KeyOf(clip));
    return it == _playsByClip.end() ? 0 : it->second;
}

}  // namespace platform
