/*
 * Finds a clip's sound file and makes further clips that stand for equal parts of it.
 */
#include "platform/assets/AudioClip.h"

#include "platform/assets/Resources.h"

namespace platform {

Result<std::unique_ptr<AudioClip>> AudioClip::LoadAsset(Resources& resources,
                                                        std::string_view path) {
    return resources.Locate<AudioClip>(path, {".wav", ".ogg"});
}

// The new part counts from the whole file, even when this clip is a part itself: Part(1, 4) is the
// file's second quarter.
AudioClip AudioClip::Part(int index, int count) const {
    return AudioClip{.path = path, .file = file, .part = index, .parts = count};
}

}  // namespace platform
