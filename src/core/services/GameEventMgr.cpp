/*
 * Delivers game events to the handlers listed for their kind, inside the sender's own call.
 * Registering, removing, asking and sending share one map from kind to a list of plain pointers.
 * The same event object is passed along the list, so what one handler changes in it the next one
 * sees.
 */
#include "core/services/GameEventMgr.h"

#include <algorithm>

namespace Quenvar::Music {

void GameEventMgr::RegisterHandler(IEventHandler* handler, std::initializer_list<EventMainType> types) {
    for (EventMainType type : types) RegisterHandler(type, handler);
}

void GameEventMgr::RegisterHandler(EventMainType type, IEventHandler* handler) {
    if (!handler) return;
    auto& list = handlerMap[type];
    if (std::find(list.begin(), list.end(), handler) == list.end()) list.push_back(handler);
}

void GameEventMgr::UnregisterHandler(IEventHandler* handler) {
    for (auto& [type, list] : handlerMap) std::erase(list, handler);
}

void GameEventMgr::UnregisterHandler(IEventHandler* handler, std::initializer_list<EventMainType> types) {
    for (EventMainType type : types)
        if (auto found = handlerMap.find(type); found != handlerMap.end()) std::erase(found->second, handler);
}

bool GameEventMgr::SendEvent(GameEvent& evt) {
    bool handled = false;
    // The list is looked up afresh for every handler: a handler may change it, or clear the whole map,
    // while it handles the event.
    for (std::size_t index = 0;; ++index) {
        auto found = handlerMap.find(evt.EvtType);
        if (found == handlerMap.end() || index >= found->second.size()) break;
        // Overwritten each time, not combined: answers of true, then false, give false. With no
        // handler the result stays false.
        handled = found->second[index]->HandleMessage(evt);
    }
    return handled;
}

bool GameEventMgr::isHasHandler(const GameEvent& evt) const {
    auto found = handlerMap.find(evt.EvtType);
    if (found == handlerMap.end()) return false;
    // Stops at the first yes. The list is walked by iterator, so `IsHasHandler` must not change
    // the registrations.
    return std::any_of(found->second.begin(), found->second.end(),
                       [&](IEventHandler* handler) { return handler->IsHasHandler(evt); });
}

void GameEventMgr::ClearAll() {
    handlerMap.clear();
}

}  // namespace Quenvar::Music
