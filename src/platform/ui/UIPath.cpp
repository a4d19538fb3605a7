#include "platform/ui/UIPath.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/Canvas.h"
#include "platform/render/CanvasScene.h"

namespace platform {

namespace {

GameObject* FindActiveBelow(GameObject& object, std::string_view name, bool includeSelf) {
    if (!object.ActiveSelf())
        return nullptr;
    if (includeSelf && object.Name() == name)
        return &object;
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (GameObject* found = FindActiveBelow(object.Child(i), name, true))
            return found;
    }
    return nullptr;
}

}  // namespace

GameObject* FindUIPath(Engine& engine, std::string_view path) {
    std::vector<GameObject*> canvases;
    for (size_t i = 0; i < engine.RootCount(); ++i) {
        GameObject& root = engine.Root(i);
        if (const auto* canvas = root.GetComponent<Canvas>(); canvas && root.ActiveSelf())
            canvases.push_back(&root);
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](GameObject* a, GameObject* b) {
        return a->GetComponent<Canvas>()->sortingOrder > b->GetComponent<Canvas>()->sortingOrder;
    });
    GameObject* current = nullptr;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty())
            return nullptr;
        GameObject* found = nullptr;
        if (!current) {
            for (GameObject* canvas : canvases) {
                if ((found = FindActiveBelow(*canvas, name, true)))
                    break;
            }
        } else {
            found = FindActiveBelow(*current, name, false);
        }
        if (!found)
            return nullptr;
        current = found;
    }
    return current;
}

Vec2 ScreenCentre(Engine& engine, const GameObject& object) {
    // Collecting lays the root canvases out for the screen as it is now.
    CanvasScene scene;
    scene.Collect(engine);
    const ScreenMapping& mapping = scene.Mapping();
    Vec2 centre{object.GetTransform().Position().x, object.GetTransform().Position().y};
    if (const RectTransform* rect = object.GetRectTransform())
        centre = rect->WorldRect().Center();
    return mapping.CanvasToScreen(centre);
}

}  // namespace platform
