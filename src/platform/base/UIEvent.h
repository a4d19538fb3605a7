#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// A typed notification of the view framework: listeners are added with a plain function and
// nothing to keep, and all of them can be removed at once. A change builds a new list and an
// invocation walks the list it started with, so a listener may add or remove listeners (or
// destroy the control) while it runs, and invoking allocates nothing; a listener removed during
// an invocation is not called after its removal.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    void Add(Listener listener) {
        auto list = std::make_shared<List>(_listeners ? *_listeners : List{});
        list->push_back(std::make_shared<Entry>(Entry{std::move(listener), true}));
        _listeners = std::move(list);
    }

    void RemoveAll() {
        if (!_listeners)
            return;
        for (const auto& entry : *_listeners)
            entry->live = false;
        _listeners.reset();
    }

    size_t Count() const { return _listeners ? _listeners->size() : 0; }

    void Invoke(Args... args) const {
        if (!_listeners)
            return;
        const std::shared_ptr<const List> snapshot = _listeners;
        for (const auto& entry : *snapshot) {
            if (entry->live)
                entry->listener(args...);
        }
    }

private:
    struct Entry {
        Listener listener;
        bool live;
    };
    using List = std::vector<std::shared_ptr<Entry>>;
    std::shared_ptr<const List> _listeners;
};

}  // namespace platform
