/*
 * Builds object trees from JSON templates. Prefab::LoadAsset follows redirects to a parsed tree,
 * and Instantiate runs a Builder over it in two passes: Build creates all objects and components
 * under an inactive root, then BindAll fills in the fields, so a field can name an object that
 * comes later in the template. Only when both succeed does the root get its parent and its active
 * state. Prefabs and pending bindings point into JSON kept by Resources, which therefore has to
 * outlive them.
 */
#include "platform/assets/Templates.h"

#include <fmt/format.h>

#include <vector>

#include "platform/assets/FieldBinder.h"
#include "platform/assets/Resources.h"
#include "platform/base/Json.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace {

// A component waiting for its fields. `fields` points into the template's JSON and is not owned;
// `where` names the component in errors, such as "Panel/Button (Image)".
struct PendingBinding {
    Component* component;
    const nlohmann::json* fields;
    std::string where;
};

std::string JoinPath(const std::string& base, const std::string& name) {
    return base.empty() ? name : base + "/" + name;
}

// A member that must be a text when present; nullptr when it is absent.
const nlohmann::json* FindText(const nlohmann::json& node, const char* key, bool& wrongType) {
    const auto it = node.find(key);
    if (it == node.end())
        return nullptr;
    // Written only when the key is present, so the caller has to start it as false.
    wrongType = !it->is_string();
    return wrongType ? nullptr : &*it;
}

// An absent key is a success and leaves `out` alone, so callers put the defaults there first.
// False means a list of the wrong length or an item that is no number.
bool ReadVec(const nlohmann::json& node, const char* key, float* out, size_t count) {
    const auto it = node.find(key);
    if (it == node.end())
        return true;
    if (!it->is_array() || it->size() != count)
        return false;
    for (size_t i = 0; i < count; ++i) {
        if (!(*it)[i].is_number())
            return false;
        out[i] = (*it)[i].get<float>();
    }
    return true;
}

// Serves a single instantiation: Build, then BindAll if that succeeded, then RootActive. The
// bindings, the first error and the root are never reset, so each tree needs a new Builder.
class Builder {
public:
    Builder(Scene& scene, ComponentRegistry& registry) : _scene(scene), _registry(registry) {}

    // Works depth first, a parent before its children. Null means failure, but the objects made so
    // far stay in the scene and the caller has to destroy them through Root().
    GameObject* Build(const nlohmann::json& node, GameObject* parent, const std::string& where) {
        if (!node.is_object())
            return Fail(where, "an object entry must be a JSON object");
        bool wrongType = false;
        const nlohmann::json* named = FindText(node, "name", wrongType);
        if (wrongType)
            return Fail(where, "'name' must be a text");
        const std::string name = named ? named->get<std::string>() : std::string("Object");
        const std::string here = JoinPath(where, Excerpt(name));
        // A "rect" entry decides first; a node with neither entry follows its parent, and one with
        // only "transform" is plain even under a rect parent. The root has no parent here, so it
        // needs a "rect" of its own to become one.
        const bool rect = node.contains("rect") ||
                          (!node.contains("transform") && parent && parent->GetRectTransform());
        GameObject& object =
            _scene.CreateObject(name, parent, rect ? TransformKind::Rect : TransformKind::Plain);
        if (!parent) {
            object.SetActive(false);  // nothing comes alive until every field is bound
            _root = &object;
        }
        if (!ApplyLayout(node, object, here))
            return nullptr;
        if (const auto active = node.find("active"); active != node.end()) {
            if (parent) {
                // Only a JSON true counts: 1 or "true" makes the object inactive. The root's wish
                // is put aside in _rootActive, since it has to stay inactive until binding is
                // done.
                object.SetActive(*active == true);
            } else {
                _rootActive = *active == true;
            }
        }
        if (const auto tags = node.find("tags"); tags != node.end() && tags->is_array()) {
            for (const auto& tag : *tags) {
                // An entry that is not a pair of texts is passed over without an error.
                if (tag.is_array() && tag.size() == 2 && tag[0].is_string() && tag[1].is_string()) {
                    object.AddTag(tag[0].get<std::string>(), tag[1].get<std::string>());
                }
            }
        }
        if (const auto comps = node.find("components"); comps != node.end()) {
            if (!comps->is_array())
                return Fail(here, "'components' must be a list");
            for (const auto& entry : *comps) {
                const nlohmann::json* typed =
                    entry.is_object() ? FindText(entry, "type", wrongType) : nullptr;
                const std::string type = typed ? typed->get<std::string>() : std::string();
                auto component = _registry.Create(type);
                if (!component)
                    return Fail(here, "unknown component type '" + Excerpt(type) + "'");
                Component& added = object.AddComponent(std::move(component));
                // Only noted for BindAll, because a path in the fields may lead to an object that
                // is not built yet.
                _bindings.push_back({&added, &entry, fmt::format("{} ({})", here, type)});
            }
        }
        if (const auto children = node.find("children"); children != node.end()) {
            if (!children->is_array())
                return Fail(here, "'children' must be a list");
            for (const auto& child : *children) {
                if (!Build(child, &object, here))
                    return nullptr;
            }
        }
        return &object;
    }

    bool ApplyLayout(const nlohmann::json& node, GameObject& object, const std::string& here) {
        if (const auto t = node.find("transform"); t != node.end()) {
            float p[3] = {0, 0, 0}, r[3] = {0, 0, 0}, s[3] = {1, 1, 1};
            if (!ReadVec(*t, "position", p, 3) || !ReadVec(*t, "rotation", r, 3) ||
                !ReadVec(*t, "scale", s, 3)) {
                Fail(here, "a transform takes position, rotation and scale as lists of 3 numbers");
                return false;
            }
            object.GetTransform().SetLocalPosition({p[0], p[1], p[2]});
            object.GetTransform().SetLocalEulerAngles({r[0], r[1], r[2]});
            object.GetTransform().SetLocalScale({s[0], s[1], s[2]});
        }
        if (const auto rt = node.find("rect"); rt != node.end()) {
            // Never null here: Build chose a rect transform for every node that has a "rect"
            // entry.
            RectTransform& rect = *object.GetRectTransform();
            // Anchors, pivot and size start from the new transform's own values, so a key left out
            // keeps them; position, rotation and scale start from the fixed values below.
            float amin[2] = {rect.anchorMin.x, rect.anchorMin.y};
            float amax[2] = {rect.anchorMax.x, rect.anchorMax.y};
            float pivot[2] = {rect.pivot.x, rect.pivot.y};
            float pos[2] = {0, 0}, size[2] = {rect.sizeDelta.x, rect.sizeDelta.y};
            float rot[3] = {0, 0, 0}, scale[3] = {1, 1, 1};
            if (!ReadVec(*rt, "anchorMin", amin, 2) || !ReadVec(*rt, "anchorMax", amax, 2) ||
                !ReadVec(*rt, "pivot", pivot, 2) || !ReadVec(*rt, "anchoredPosition", pos, 2) ||
                !ReadVec(*rt, "sizeDelta", size, 2) || !ReadVec(*rt, "rotation", rot, 3) ||
                !ReadVec(*rt, "scale", scale, 3)) {
                Fail(here,
                     "a rect takes anchorMin, anchorMax, pivot, anchoredPosition and "
                     "sizeDelta as lists of 2 numbers");
                return false;
            }
            // An absent "stretch" comes back as JSON null, which does not equal true. The
            // is_object test has to come first, because value() throws on anything else. When
            // stretching, the anchors, pivot, position and size read above are checked but not
            // applied.
            if (rt->is_object() && rt->value("stretch", nlohmann::json()) == true) {
                rect.StretchOverParent();
            } else {
                rect.anchorMin = {amin[0], amin[1]};
                rect.anchorMax = {amax[0], amax[1]};
                rect.pivot = {pivot[0], pivot[1]};
                rect.anchoredPosition = {pos[0], pos[1]};
                rect.sizeDelta = {size[0], size[1]};
            }
            rect.SetLocalEulerAngles({rot[0], rot[1], rot[2]});
            rect.SetLocalScale({scale[0], scale[1], scale[2]});
        }
        return true;
    }

    // Binds in template order and stops at the first component with a problem. `root` is where the
    // object paths in the fields start.
    bool BindAll(GameObject& root, Resources& resources) {
        for (const PendingBinding& b : _bindings) {
            // A new binder for each component, since it remembers which names were taken.
            FieldBinder binder(*b.fields, root, resources);
            b.component->BindFields(binder);
            // Makes sense only after BindFields, which marks the known names. Unknown names are
            // reported ahead of bad values.
            for (const std::string& unknown : binder.UnknownFields()) {
                Fail(b.where, "no field '" + Excerpt(unknown) + "'");
                return false;
            }
            if (!binder.Errors().empty()) {
                Fail(b.where, binder.Errors().front());
                return false;
            }
        }
        return true;
    }

    // Keeps only the first error, so the innermost place is the one reported. It returns null so
    // that Build can fail in one statement.
    GameObject* Fail(const std::string& where, const std::string& why) {
        if (_error.empty())
            _error = (where.empty() ? "" : where + ": ") + why;
        return nullptr;
    }

    const std::string& Error() const { return _error; }
    bool RootActive() const { return _rootActive; }
    // Set as soon as the root object exists, so it is there for the clean-up even when Build
    // returned null.
    GameObject* Root() const { return _root; }

private:
    Scene& _scene;
    ComponentRegistry& _registry;
    std::vector<PendingBinding> _bindings;
    std::string _error;
    bool _rootActive = true;
    GameObject* _root = nullptr;
};

}  // namespace

Result<std::unique_ptr<Prefab>> Prefab::LoadAsset(Resources& resources, std::string_view path) {
    using Loaded = Result<std::unique_ptr<Prefab>>;
    // A file that only names another template ({"template": "<path>"}) shares that template's
    // tree, so many resource paths can serve one authored object. A short chain is allowed; a
    // longer one is taken for a loop.
    constexpr int kMaxRedirects = 4;
    // `at` moves along the chain, while `path` stays as asked for, for the messages and the
    // finished prefab.
    std::string at(path);
    for (int redirects = 0;; ++redirects) {
        auto json = resources.LoadJson(at);
        if (!json) {
            return Loaded::Fail("template " + (at == path ? "" : std::string(path) + " -> ") +
                                json.Error());
        }
        const nlohmann::json& tree = *json.Value();
        // A redirect has "template" as its only member; with any other member beside it, the file
        // is taken as a tree itself.
        const auto target =
            tree.is_object() && tree.size() == 1 ? tree.find("template") : tree.end();
        if (target == tree.end()) {
            auto prefab = std::make_unique<Prefab>();
            prefab->path = std::string(path);
            // Borrowed from the JSON that Resources keeps, so prefabs reached through redirects
            // can share one tree.
            prefab->tree = &tree;
            return Loaded::Ok(std::move(prefab));
        }
        if (!target->is_string())
            return Loaded::Fail("template " + at + ": 'template' names a resource path");
        // Tested before the next step is taken: redirects 0 to 3 are followed and a fifth one is
        // refused, so at most five files are read.
        if (redirects == kMaxRedirects)
            return Loaded::Fail("template " + std::string(path) + ": too many redirects");
        at = target->get<std::string>();
        if (!IsSafeResourcePath(at))
            return Loaded::Fail("template " + std::string(path) + ": '" + Excerpt(at) +
                                "' is not allowed");
    }
}

// Resources keeps the prefab after the first success, so later calls for the same path return the
// same pointer.
Result<const Prefab*> Templates::Find(std::string_view path) {
    return _resources.Load<Prefab>(path);
}

Result<GameObject*> Templates::Instantiate(std::string_view path, GameObject* parent) {
    auto prefab = Find(path);
    if (!prefab)
        return Result<GameObject*>::Fail(prefab.Error());
    return Instantiate(*prefab.Value(), parent);
}

Result<GameObject*> Templates::Instantiate(const Prefab& prefab, GameObject* parent) {
    Builder builder(_scene, _registry);
    // Built without the parent even when one is given, so the root starts inactive and the parent
    // has no say in its transform kind.
    GameObject* root = builder.Build(*prefab.tree, nullptr, "");
    if (root && !builder.BindAll(*root, _resources))
        root = nullptr;
    if (!root) {
        // The half-built tree never came alive; it goes at the end of the frame.
        if (builder.Root())
            _scene.Destroy(*builder.Root());
        return Result<GameObject*>::Fail("template " + prefab.path + ": " + builder.Error());
    }
    // Attached while still inactive, so the tree comes alive in its final place.
    if (parent)
        root->SetParent(parent);
    root->SetActive(builder.RootActive());
    return Result<GameObject*>::Ok(root);
}

}  // namespace platform
