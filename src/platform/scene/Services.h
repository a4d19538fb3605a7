#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <memory>
#include <shared_mutex>
#include <vector>

#include "platform/base/TypeId.h"

namespace platform {

// The service registry: one instance per key type, owned here for the registry's life and destroyed
// in the reverse order of registration. Registering happens at start-up; resolving is safe from any
// thread. Misuse (a key registered twice, a missing service resolved) aborts with the type's name.
class Services {
public:
    Services() = default;
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // Registers `instance` under `TKey`, which may be `TImpl` itself or a public base of it.
    template <typename TKey, typename TImpl = TKey>
    requires std::derived_from<TImpl, TKey> TKey& Register(std::unique_ptr<TImpl> instance) {
        assert(instance && "Services::Register with a null instance");
        TKey& service = *instance;
        Add(TypeId::Of<TKey>(), &service, std::make_unique<Owner<TImpl>>(std::move(instance)));
        return service;
    }

    template <typename T>
    T& Resolve() const {
        void* const service = Find(TypeId::Of<T>());
        if (!service)
            Missing(TypeId::Of<T>());
        return *static_cast<T*>(service);
    }

    template <typename T>
    T* TryResolve() const {
        return static_cast<T*>(Find(TypeId::Of<T>()));
    }

    std::size_t Count() const;
    // Destroys every service, newest first.
    void Clear();

private:
    class Holder {
    public:
        virtual ~Holder() = default;
    };

    template <typename T>
    class Owner final : public Holder {
    public:
        explicit Owner(std::unique_ptr<T> instance) : _instance(std::move(instance)) {}

    private:
        std::unique_ptr<T> _instance;
    };

    struct Entry {
        TypeId key;
        void* service = nullptr;
        std::unique_ptr<Holder> owner;
    };

    void Add(TypeId key, void* service, std::unique_ptr<Holder> owner);
    void* Find(TypeId key) const;
    [[noreturn]] static void Missing(TypeId key);

    mutable std::shared_mutex _mutex;
    std::vector<Entry> _entries;
};

}  // namespace platform
