#include "core/services/GameEvent.h"

#include "engine/Shared.h"

namespace Quenvar::Music {
namespace {

/// Per run of the game, so that a fresh start counts from 0 again.
struct TokenCounter {
    int next = 0;
};

}  // namespace

std::string_view ToString(EventMainType type) {
    switch (type) {
        case EventMainType::SystemMessageEvent: return "SystemMessageEvent";
        case EventMainType::ChangeSys: return "ChangeSys";
        case EventMainType::CommonEvent: return "CommonEvent";
    }
    return "EventMainType?";
}

GameEvent::GameEvent() : tokenID(Shared<TokenCounter>().next++) {}

GameEvent::GameEvent(EventMainType type, std::shared_ptr<EventPara> para) : GameEvent() {
    EvtType = type;
    Para = std::move(para);
}

}  // namespace Quenvar::Music
