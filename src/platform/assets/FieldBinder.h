/*
 * Binds the entries of one JSON object to the typed fields of a component. The component calls
 * Bind for its fields, and the field's C++ type picks the Read overload; the templates for
 * component pointers and lists build on the other overloads. Errors are gathered instead of
 * stopping the binding, so UnknownFields and Errors give the full answer only after the last Bind
 * call.
 */
#pragma once

#include <concepts>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/base/Json.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace platform {

// Keeps the asset overload of Read to types with a static LoadAsset; what LoadAsset returns is not
// checked here.
template <class T>
concept LoadableAsset = requires(Resources& r, std::string_view p) {
    T::LoadAsset(r, p);
};

// Sets a component's declared fields from a template's component entry. A reference to another
// object is a path relative to the template root ("" is the root itself); an asset is a resource
// path. Every entry the component does not declare, and every value that cannot be used, becomes
// an error naming the culprit.
class FieldBinder {
public:
    // All three are kept by reference and have to outlive the binder.
    FieldBinder(const nlohmann::json& fields, GameObject& root, Resources& resources)
        : _fields(fields), _root(root), _resources(resources) {}

    template <class T>
    void Bind(std::string_view name, T& field) {
        // An absent entry is no error: the field keeps the value it had.
        if (const nlohmann::json* value = Take(name)) {
            std::string why;
            if (!Read(*value, field, why))
                _errors.push_back("field '" + std::string(name) + "': " + why);
        }
    }

    // Entries of the template that no Bind call asked for.
    std::vector<std::string> UnknownFields() const;
    const std::vector<std::string>& Errors() const { return _errors; }

private:
    const nlohmann::json* Take(std::string_view name);

    bool Read(const nlohmann::json& j, bool& out, std::string& why) const;
    bool Read(const nlohmann::json& j, int32_t& out, std::string& why) const;
    bool Read(const nlohmann::json& j, float& out, std::string& why) const;
    bool Read(const nlohmann::json& j, std::string& out, std::string& why) const;
    bool Read(const nlohmann::json& j, Vec2& out, std::string& why) const;
    bool Read(const nlohmann::json& j, Vec3& out, std::string& why) const;
    bool Read(const nlohmann::json& j, Color& out, std::string& why) const;
    bool Read(const nlohmann::json& j, GameObject*& out, std::string& why) const;

    template <class T>
    requires std::derived_from<T, Component>
    bool Read(const nlohmann::json& j, T*& out, std::string& why) const {
        GameObject* object = nullptr;
        if (!Read(j, object, why))
            return false;
        // A null object after a successful Read can only come from a JSON null, since a path that
        // resolves to nothing has failed above.
        if (!object) {
            out = nullptr;
            return true;
        }
        out = object->GetComponent<T>();
        if (!out)
            why = "object '" + Excerpt(j.get<std::string>()) +
                  "' has no component of the wanted type";
        return out != nullptr;
    }

    // Asset fields are pointers to const and component fields are not, which keeps the two pointer
    // overloads apart.
    template <class T>
    requires LoadableAsset<T>
    bool Read(const nlohmann::json& j, const T*& out, std::string& why) const {
        if (j.is_null()) {
            out = nullptr;
            return true;
        }
        if (!j.is_string()) {
            why = "an asset is named by its resource path";
            return false;
        }
        auto asset = _resources.Load<T>(j.get<std::string>());
        if (!asset) {
            why = asset.Error();
            return false;
        }
        // The field only borrows the asset: Resources owns it and keeps it for its own lifetime.
        out = asset.Value();
        return true;
    }

    template <class T>
    bool Read(const nlohmann::json& j, std::vector<T>& out, std::string& why) const {
        if (!j.is_array()) {
            why = "a list is expected";
            return false;
        }
        // The old items go before the new ones are read, so a bad item leaves the list with just
        // the items before it.
        out.clear();
        for (size_t i = 0; i < j.size(); ++i) {
            T item{};
            if (!Read(j[i], item, why)) {
                // Each level of a nested list puts its index in front, so a bad third number in
                // the second list reads "item 1: item 2: " and then the reason.
                why.insert(0, "item " + std::to_string(i) + ": ");
                return false;
            }
            out.push_back(item);
        }
        return true;
    }

    const nlohmann::json& _fields;
    GameObject& _root;
    Resources& _resources;
    // Names that Bind asked for and the entry contained.
    std::unordered_set<std::string> _taken;
    std::vector<std::string> _errors;
};

}  // namespace platform
