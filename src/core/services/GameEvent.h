#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/services/EventPara.h"

namespace Quenvar::Music {

/// The kinds of event; each handler registers for the kinds it takes.
enum class EventMainType : std::uint8_t {
    SystemMessageEvent = 0,
    ChangeSys = 1,
    CommonEvent = 2,
};

std::string_view ToString(EventMainType type);

/// One event: its kind and its payload, with a token id that is unique for this run of the game.
class GameEvent {
public:
    GameEvent();
    GameEvent(EventMainType type, std::shared_ptr<EventPara> para);

    int TokenId() const { return tokenID; }

    EventMainType EvtType = EventMainType::SystemMessageEvent;
    /// Shared, because the receiver may keep it: the screen manager stacks the requests it is sent.
    std::shared_ptr<EventPara> Para;

private:
    int tokenID;
};

}  // namespace Quenvar::Music
