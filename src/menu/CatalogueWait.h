#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "video/YoutubeTabEvent.h"

namespace Quenvar::Music {

/// The wait of the Video tab's catalogue and hot lists while the content server's catalogue has not
/// come: one repeating timer a list, ticking once a second from 10. At 6 the catalogue and its
/// configuration are asked for and the list is built again, at 3 it is built again (and shows the
/// catalogue if it came meanwhile), and at 0 the list says "Check your connection" and, while it still
/// shows, the cycle starts over. A build of either list stops both timers; so does the end of this
/// object, which the tab's view owns, so no tick outlives the view.
class CatalogueWait : public Tracked {
public:
    static constexpr int TIME_TO_LOAD_YOUTUBE = 10;
    /// The counts at which a tick asks for the catalogue, and builds the list again.
    static constexpr int FetchAt = 6;
    static constexpr int RebuildAt = 3;
    static constexpr float TickSeconds = 1;

    /// What a tick does to the tab and the servers.
    struct Hooks {
        /// Whether the Video tab shows that list.
        std::function<bool(YoutubeTabEvent list)> shown;
        /// Builds that list again.
        std::function<void(YoutubeTabEvent list)> rebuild;
        /// The list's loading panel gives way to its connection message.
        std::function<void(YoutubeTabEvent list)> connectionMessage;
        /// Asks the content server for the catalogue and its configuration.
        std::function<void()> fetch;
    };

    explicit CatalogueWait(Hooks hooks);
    CatalogueWait(const CatalogueWait&) = delete;
    ~CatalogueWait() override;

    /// A sub-tab was chosen: the counts from the start, a fetch due, the loading panel wanted.
    void Reset();
    /// Stops both timers, as every build does first.
    void KillAll();
    /// Starts the timer of `list` (the catalogue or the hot list), whose first tick comes at once.
    void Start(YoutubeTabEvent list);

    /// The list's timer, -1 when none.
    int timerSong = -1;
    int timerHotSong = -1;
    int totalTime = TIME_TO_LOAD_YOUTUBE;
    int totalTimeHotSong = TIME_TO_LOAD_YOUTUBE;
    /// One flag for both lists: a fetch is still due in this cycle.
    bool bFirstMySong = true;
    /// The loading panel shows; false once the connection message has shown.
    bool bLoadSong = true;

private:
    void Tick(YoutubeTabEvent list);

    Hooks hooks;
};

}  // namespace Quenvar::Music
