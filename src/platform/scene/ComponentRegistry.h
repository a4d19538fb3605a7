#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/scene/Component.h"

namespace platform {

// Component types that templates may name, each by its class name. Registration is explicit
// (at start-up), so no type silently drops out of a static library.
class ComponentRegistry {
public:
    template <class T>
    void Register(std::string typeName) {
        Register<T>(std::move(typeName), [] { return std::make_unique<T>(); });
    }
    // For a component that is handed what it needs when it is made.
    template <class T, class Factory>
    void Register(std::string typeName, Factory factory) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        _factories[std::move(typeName)] =
            [factory = std::move(factory)]() -> std::unique_ptr<Component> { return factory(); };
    }

    bool Has(std::string_view typeName) const { return _factories.contains(std::string(typeName)); }

    std::unique_ptr<Component> Create(std::string_view typeName) const {
        const auto it = _factories.find(std::string(typeName));
        return it == _factories.end() ? nullptr : it->second();
    }

private:
    std::unordered_map<std::string, std::function<std::unique_ptr<Component>()>> _factories;
};

}  // namespace platform
