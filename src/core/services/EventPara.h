#pragma once

namespace Quenvar::Music {

/// What a `GameEvent` carries. Change-screen requests and the common bars' notices derive from it, so that a
/// handler can ask which one it was given.
class EventPara {
public:
    EventPara() = default;
    EventPara(const EventPara&) = default;
    EventPara& operator=(const EventPara&) = default;
    virtual ~EventPara() = default;
};

}  // namespace Quenvar::Music
