/*
 * Packs the top bar's show or hide request into a common event and sends it through the game
 * core's event manager.
 */
#include "menu/CommonEventData.h"

#include <memory>

#include "core/app/QGameCore.h"

namespace Quenvar::Music {

GameEvent CommonEventData::CreateShowTopUIEvent(bool showTopUI) {
    auto data = std::make_shared<CommonEventData>();
    data->eventType = CommonEventType::ShowTopUI;
    // Stored as a bool, so a reader must any_cast to exactly that type.
    data->eventParaList.emplace_back(showTopUI);
    return GameEvent(EventMainType::CommonEvent, std::move(data));
}

void CommonEventData::SendShowTopUIEvent(bool show) {
    GameEvent event = CreateShowTopUIEvent(show);
    QGameCore::GetInstance().GetEventMgr().SendEvent(event);
}

}  // namespace Quenvar::Music
