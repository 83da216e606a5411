#pragma once

#include <functional>
#include <vector>

#include "engine/Log.h"

namespace Quenvar::Music::Vantrel {

/// A notice with any number of listeners, called in the order they were added. A listener's exception is
/// logged and the others still hear of it. Listeners are added outside a raise, as views do when built.
template <class... Args>
class VideoEvent {
public:
    void Add(std::function<void(Args...)> listener) { listeners.push_back(std::move(listener)); }
    void Clear() { listeners.clear(); }
    bool HasListeners() const { return !listeners.empty(); }

    void Raise(Args... args) const {
        // No copy of the list: progress is raised every frame, and a frame must not allocate.
        for (std::size_t i = 0; i < listeners.size(); ++i)
            if (listeners[i]) Contain("video event", [&] { listeners[i](args...); });
    }

private:
    std::vector<std::function<void(Args...)>> listeners;
};

}  // namespace Quenvar::Music::Vantrel
