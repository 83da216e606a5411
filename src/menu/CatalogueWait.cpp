#include "menu/CatalogueWait.h"

#include "core/services/TimerHelper.h"

namespace Quenvar::Music {

CatalogueWait::CatalogueWait(Hooks hooks) : hooks(std::move(hooks)) {}

CatalogueWait::~CatalogueWait() {
    KillAll();
}

void CatalogueWait::Reset() {
    bFirstMySong = true;
    bLoadSong = true;
    totalTime = totalTimeHotSong = TIME_TO_LOAD_YOUTUBE;
}

void CatalogueWait::KillAll() {
    TimerHelper::KillTimer(timerSong);
    TimerHelper::KillTimer(timerHotSong);
    timerSong = timerHotSong = -1;
}

void CatalogueWait::Start(YoutubeTabEvent list) {
    int& timer = list == YoutubeTabEvent::HotSong ? timerHotSong : timerSong;
    TimerHelper::KillTimer(timer);
    timer = TimerHelper::SetRepeatTimer(Guard(this, [this, list] { Tick(list); }), TickSeconds);
}

void CatalogueWait::Tick(YoutubeTabEvent list) {
    bool hot = list == YoutubeTabEvent::HotSong;
    int& total = hot ? totalTimeHotSong : totalTime;
    int& timer = hot ? timerHotSong : timerSong;
    // A timer runs only while the catalogue was empty at its build; a catalogue that arrives later is a
    // new list, which only the next build sees, so a tick never stops the count for it.
    if (total == 0) {
        if (hooks.connectionMessage) hooks.connectionMessage(list);
        bLoadSong = false;
        // Hidden, the list keeps its message and the timer repeats this step until it shows again.
        if (hooks.shown && hooks.shown(list)) {
            TimerHelper::KillTimer(timer);
            timer = -1;
            total = TIME_TO_LOAD_YOUTUBE;
            bFirstMySong = true;
            if (hooks.rebuild) hooks.rebuild(list);
        }
        return;
    }
    if (bFirstMySong) {
        if (total == FetchAt) {
            TimerHelper::KillTimer(timer);
            timer = -1;
            if (hooks.fetch) hooks.fetch();
            if (hooks.rebuild) hooks.rebuild(list);
        } else if (total == RebuildAt) {
            TimerHelper::KillTimer(timer);
            timer = -1;
            if (hooks.rebuild) hooks.rebuild(list);
            bFirstMySong = false;
        }
    }
    total -= 1;
}

}  // namespace Quenvar::Music
