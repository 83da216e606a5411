#pragma once

namespace Quenvar::Music {

class GameEvent;

/// Something that takes events from the event manager.
class IEventHandler {
public:
    virtual ~IEventHandler() = default;
    /// Handles the event; true when it was handled.
    virtual bool HandleMessage(GameEvent& evt) = 0;
    /// Whether this handler takes events like this one.
    virtual bool IsHasHandler(const GameEvent& evt) = 0;
};

}  // namespace Quenvar::Music
