#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "core/services/EventPara.h"
#include "core/services/GameEvent.h"

namespace Quenvar::Music {

/// What a common event is about.
enum class CommonEventType : std::int32_t {
    SysChange = 0,
    ShowTopUI = 1,
    HideEndTopUI = 2,
};

/// The payload of a common event: its kind and its values.
class CommonEventData : public EventPara {
public:
    CommonEventType eventType = CommonEventType::SysChange;
    std::vector<std::any> eventParaList;

    /// An event asking for the top bar to show or hide.
    static GameEvent CreateShowTopUIEvent(bool showTopUI);
    /// Sends that event to whoever handles common events.
    static void SendShowTopUIEvent(bool show);
};

}  // namespace Quenvar::Music
