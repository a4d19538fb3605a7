#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/base/Result.h"

namespace platform {

class ComponentRegistry;
class GameObject;
class Resources;
class Scene;

// A template as authored: an object tree with components whose fields are set by name. A file
// whose only entry is "template" names another template whose tree it shares.
struct Prefab {
    std::string path;
    // The parsed file, held by the resources' JSON cache, which keeps it as long as the prefab:
    // a copy took as long as the parse.
    const nlohmann::json* tree = nullptr;

    static Result<std::unique_ptr<Prefab>> LoadAsset(Resources& resources, std::string_view path);
};

// Builds scene objects from templates. The tree is built switched off, every field is bound,
// and only then is it placed under its parent and switched on, so components come alive with
// their fields set. A template that names an unknown component type or field, or a path that
// resolves to nothing, fails as a whole with the template and the culprit named.
class Templates {
public:
    Templates(Scene& scene, Resources& resources, ComponentRegistry& registry)
        : _scene(scene), _resources(resources), _registry(registry) {}

    Result<const Prefab*> Find(std::string_view path);
    Result<GameObject*> Instantiate(std::string_view path, GameObject* parent);
    Result<GameObject*> Instantiate(const Prefab& prefab, GameObject* parent);

private:
    Scene& _scene;
    Resources& _resources;
    ComponentRegistry& _registry;
};

}  // namespace platform
