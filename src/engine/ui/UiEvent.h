#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/scene/Ref.h"

namespace Quenvar {

/// A list of listeners that a widget calls when something happens to it: a click, a new value, the end of
/// an edit. Each listener may be tied to an owner and is then skipped once the owner is gone. A listener
/// may add or remove listeners, or destroy the widget, while it runs.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id AddListener(Listener listener) { return AddListener(Owner::Forever(), std::move(listener)); }
    Id AddListener(Owner owner, Listener listener) {
        listeners.push_back({++lastId, owner, std::move(listener)});
        return lastId;
    }
    void RemoveListener(Id id) {
        std::erase_if(listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    std::size_t Count() const { return listeners.size(); }

    /// Calls every listener in the order added. An exception is logged with `where` and the rest still run.
    void Invoke(Args... args) const {
        if (listeners.empty()) return;
        // A copy, because a listener may change the list or destroy the widget that holds it.
        std::vector<Entry> calling = listeners;
        for (auto& entry : calling) {
            if (!entry.owner.IsAlive()) continue;
            Contain("interface event", [&] { entry.listener(args...); });
        }
    }

private:
    struct Entry {
        Id id;
        Owner owner;
        Listener listener;
    };
    std::vector<Entry> listeners;
    Id lastId = 0;
};

}  // namespace Quenvar
