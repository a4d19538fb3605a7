/*
 * Makes sprite and audio clip assets from resource paths without reading the files' content. Each
 * LoadAsset hands its own extensions to Locate, which does the shared work.
 */
#include "platform/Sprite.h"

#include "platform/Resources.h"

namespace platform {

namespace {

// T needs a default constructor and the members `path` and `file`. `path` keeps the text that was
// asked for, while `file` is what FindFile found.
template <class T>
Result<std::unique_ptr<T>> Locate(Resources& resources, std::string_view path,
                                  std::initializer_list<std::string_view> extensions) {
    auto file = resources.FindFile(path, extensions);
    if (!file)
        return Result<std::unique_ptr<T>>::Fail(file.Error());
    auto asset = std::make_unique<T>();
    asset->path = std::string(path);
    asset->file = std::move(file.Value());
    return Result<std::unique_ptr<T>>::Ok(std::move(asset));
}

}  // namespace

Result<std::unique_ptr<Sprite>> Sprite::LoadAsset(Resources& resources, std::string_view path) {
    return Locate<Sprite>(resources, path, {".svg", ".png"});
}

Result<std::unique_ptr<AudioClip>> AudioClip::LoadAsset(Resources& resources,
                                                        std::string_view path) {
    return Locate<AudioClip>(resources, path, {".wav", ".ogg"});
}

}  // namespace platform
