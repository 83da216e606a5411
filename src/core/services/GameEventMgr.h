#pragma once

#include <initializer_list>
#include <map>
#include <vector>

#include "core/services/GameEvent.h"
#include "core/services/IEventHandler.h"

namespace Quenvar::Music {

/// A synchronous event bus: an event sent is delivered to every handler of its kind, in the order they
/// registered, before `SendEvent` returns. Main thread only. Handlers are not owned: one that goes away
/// first unregisters itself.
class GameEventMgr {
public:
    /// Lists the handler for each kind, in the order given. A handler is listed at most once per kind.
    void RegisterHandler(IEventHandler* handler, std::initializer_list<EventMainType> types);
    void RegisterHandler(EventMainType type, IEventHandler* handler);
    /// Removes the handler from every kind.
    void UnregisterHandler(IEventHandler* handler);
    void UnregisterHandler(IEventHandler* handler, std::initializer_list<EventMainType> types);

    /// Calls every handler of the event's kind, whatever the earlier ones answered. Returns whether the
    /// last one called handled it. A handler may register, unregister or send further events meanwhile.
    bool SendEvent(GameEvent& evt);
    /// Whether any handler of the event's kind says it takes events like this one.
    bool isHasHandler(const GameEvent& evt) const;
    /// Drops every registration, for good: after it, events reach no one.
    void ClearAll();

private:
    std::map<EventMainType, std::vector<IEventHandler*>> handlerMap;
};

}  // namespace Quenvar::Music
