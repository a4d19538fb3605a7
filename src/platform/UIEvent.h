#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// A typed notification of the view framework: listeners are added with a plain function and
// nothing to keep, and all of them can be removed at once. Invoking copies the list first, so a
// listener may add or remove listeners (or destroy the control) while it runs; a listener
// removed during an invocation is not called after its removal.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    void Add(Listener listener) {
        _listeners.push_back(std::make_shared<Entry>(Entry{std::move(listener), true}));
    }

    void RemoveAll() {
        for (const auto& entry : _listeners)
            entry->live = false;
        _listeners.clear();
    }

    size_t Count() const { return _listeners.size(); }

    void Invoke(Args... args) const {
        if (_listeners.empty())
            return;
        const std::vector<std::shared_ptr<Entry>> snapshot = _listeners;
        for (const auto& entry : snapshot) {
            if (entry->live)
                entry->listener(args...);
        }
    }

private:
    struct Entry {
        Listener listener;
        bool live;
    };
    std::vector<std::shared_ptr<Entry>> _listeners;
};

}  // namespace platform
