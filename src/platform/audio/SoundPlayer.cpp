#include "platform/audio/SoundPlayer.h"

#include "platform/base/Log.h"

namespace platform {

void SoundPlayer::WarnLoadedLate(const AudioClip& clip) {
    Log::Warning("SoundPlayer: " + Describe(clip) +
                 " was played before it was preloaded; loaded it late, on the play call");
}

std::string SoundPlayer::Describe(const AudioClip& clip) {
    return "clip '" + clip.path + "' (" + clip.file.string() + ")";
}

}  // namespace platform
