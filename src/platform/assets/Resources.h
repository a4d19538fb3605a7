#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "platform/base/Json.h"
#include "platform/base/Result.h"

namespace platform {

// Loads authored data by resource path ("Views/GunView", "Database/GunDatabase") from the assets
// folder and keeps what it loaded. A path is always relative and never climbs out of the folder,
// whatever a template or database says.
class Resources {
public:
    explicit Resources(std::filesystem::path root) : _root(std::move(root)) {}

    const std::filesystem::path& Root() const { return _root; }

    // The file of a resource path with one of the given extensions, the first that exists.
    Result<std::filesystem::path> FindFile(
        std::string_view path, std::initializer_list<std::string_view> extensions) const;
    // A JSON resource, parsed once and kept as long as the resources are, so what it points to
    // stays valid for the assets made from it.
    Result<const nlohmann::json*> LoadJson(std::string_view path);
    // A new file asset (any T with `path` and `file` members) for the first file of the path
    // with one of the extensions; what LoadAsset functions of file-backed assets start from.
    template <class T>
    Result<std::unique_ptr<T>> Locate(std::string_view path,
                                      std::initializer_list<std::string_view> extensions) const;

    // A typed asset, loaded once through T::LoadAsset(Resources&, std::string_view path), which
    // returns Result<std::unique_ptr<T>>. Failures are reported, and asked again next time.
    template <class T>
    Result<const T*> Load(std::string_view path);

private:
    struct Key {
        std::type_index type;
        std::string path;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return k.type.hash_code() ^ std::hash<std::string>()(k.path);
        }
    };

    const std::filesystem::path _root;
    std::unordered_map<std::string, nlohmann::json> _json;
    std::unordered_map<Key, std::shared_ptr<const void>, KeyHash> _assets;
};

bool IsSafeResourcePath(std::string_view path);

template <class T>
Result<std::unique_ptr<T>> Resources::Locate(
    std::string_view path, std::initializer_list<std::string_view> extensions) const {
    auto file = FindFile(path, extensions);
    if (!file)
        return Result<std::unique_ptr<T>>::Fail(file.Error());
    auto asset = std::make_unique<T>();
    asset->path = std::string(path);
    asset->file = std::move(file.Value());
    return Result<std::unique_ptr<T>>::Ok(std::move(asset));
}

template <class T>
Result<const T*> Resources::Load(std::string_view path) {
    Key key{std::type_index(typeid(T)), std::string(path)};
    if (const auto it = _assets.find(key); it != _assets.end()) {
        return Result<const T*>::Ok(static_cast<const T*>(it->second.get()));
    }
    if (!IsSafeResourcePath(path)) {
        return Result<const T*>::Fail("resource path '" + Excerpt(path) + "' is not allowed");
    }
    auto loaded = T::LoadAsset(*this, path);
    if (!loaded)
        return Result<const T*>::Fail(loaded.Error());
    std::shared_ptr<const T> asset(std::move(loaded.Value()));
    const T* raw = asset.get();
    _assets.emplace(std::move(key), std::move(asset));
    return Result<const T*>::Ok(raw);
}

}  // namespace platform
