// Callbacks that may destroy or replace their owner while they run.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "Engine/core/Log.h"

namespace Engine {

/// Calls a copy of a callback field, so that the callee may reassign it. An unset callback is skipped.
template <class... Params, class... Args>
void notify(std::function<void(Params...)> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

/// Ordered, removable listeners. An exception ends one listener, is logged, and the rest still run.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    /// Listeners belong to one object: the copy of a button starts with none.
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) = delete;

    /// Returns an id for `remove`.
    int add(Listener listener) {
        entries.push_back({++lastId, std::move(listener)});
        return lastId;
    }
    void remove(int id) {
        std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
    }
    void clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }

    void emit(Args... args) const {
        for (const Entry& entry : std::vector(entries)) Log::guarded("a listener", [&] { entry.listener(args...); });
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> entries;
    int lastId = 0;
};

} // namespace Engine
