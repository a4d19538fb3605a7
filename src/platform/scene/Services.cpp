#include "platform/scene/Services.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include "platform/base/Log.h"

namespace platform {

namespace {

[[noreturn]] void Abort(const std::string& text) {
    EngineLog::Error(text);
    std::fprintf(stderr, "%s\n", text.c_str());
    std::abort();
}

}  // namespace

Services::~Services() {
    Clear();
}

void Services::Clear() {
    // One at a time and outside the lock, so that a service's destructor can still resolve the
    // services registered before it.
    while (true) {
        std::unique_ptr<Holder> last;
        {
            const std::lock_guard lock(_mutex);
            if (_entries.empty())
                return;
            last = std::move(_entries.back().owner);
            _entries.pop_back();
        }
    }
}

std::size_t Services::Count() const {
    const std::shared_lock lock(_mutex);
    return _entries.size();
}

void Services::Add(TypeId key, void* service, std::unique_ptr<Holder> owner) {
    const std::lock_guard lock(_mutex);
    for (const Entry& entry : _entries) {
        if (entry.key == key)
            Abort("Services: " + std::string(key.Name()) + " is already registered");
    }
    _entries.push_back({key, service, std::move(owner)});
}

void* Services::Find(TypeId key) const {
    const std::shared_lock lock(_mutex);
    for (const Entry& entry : _entries) {
        if (entry.key == key)
            return entry.service;
    }
    return nullptr;
}

void Services::Missing(TypeId key) {
    Abort("Services: no service registered as " + std::string(key.Name()));
}

}  // namespace platform
