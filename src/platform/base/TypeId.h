#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>

namespace platform {

// A cheap, comparable identity of a C++ type with a readable name, without RTTI. The hub keys its
// subscriber lists by it and the service registry its instances, and misuse messages name the type.
class TypeId {
public:
    template <typename T>
    static TypeId Of() {
        return TypeId(&Tag<std::remove_cvref_t<T>>::info);
    }

    std::string_view Name() const { return _info->name; }

    friend bool operator==(TypeId a, TypeId b) { return a._info == b._info; }

    struct Hash {
        std::size_t operator()(TypeId id) const { return std::hash<const void*>{}(id._info); }
    };

private:
    struct Info {
        std::string_view name;
    };

    template <typename T>
    static constexpr std::string_view NameOf() {
        const std::string_view signature = __PRETTY_FUNCTION__;
        const std::size_t start = signature.find("T = ") + 4;
        std::size_t end = signature.find(';', start);
        if (end == std::string_view::npos)
            end = signature.rfind(']');
        return signature.substr(start, end - start);
    }

    // One inline constant per type, so its address is the same in every translation unit.
    template <typename T>
    struct Tag {
        static constexpr Info info{NameOf<T>()};
    };

    explicit TypeId(const Info* info) : _info(info) {}

    const Info* _info = nullptr;
};

}  // namespace platform
