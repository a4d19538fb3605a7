#include "platform/assets/AudioClip.h"

#include "platform/assets/Resources.h"

namespace platform {

Result<std::unique_ptr<AudioClip>> AudioClip::LoadAsset(Resources& resources,
                                                        std::string_view path) {
    auto file = resources.FindFile(path, {".wav", ".ogg"});
    if (!file)
        return Result<std::unique_ptr<AudioClip>>::Fail(file.Error());
    auto clip = std::make_unique<AudioClip>();
    clip->path = std::string(path);
    clip->file = std::move(file.Value());
    return Result<std::unique_ptr<AudioClip>>::Ok(std::move(clip));
}

}  // namespace platform
