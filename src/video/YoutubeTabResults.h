#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/YoutubeSongData.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "video/IYoutubeResultsView.h"
#include "video/Vantrel.h"
#include "video/YoutubeAPIManager.h"

namespace Quenvar::Music {

/// The video site's results on the video tab's `Youtube` sub-tab: the trending videos of the player's
/// region, 15 a page through the data interface, or through the page reader when the interface refuses the
/// first page; a cache of every trending row of the run, shown instead of a new fetch within 300 s of the
/// last; paging and refresh by pulling the list; and two site searches (48 a page, music only, through the
/// data interface; and through the page reader), which no control starts yet.
///
/// Every video becomes a `YoutubeSongData`; one already in the saved catalogue or the player's list takes
/// its local files from there, but only files inside the storage folder. Main thread only.
class YoutubeTabResults : public Tracked {
public:
    using Rows = IYoutubeResultsView::Rows;
    using RowsCallback = std::function<void(const Rows& rows)>;

    static constexpr int TrendingPageSize = 15;
    static constexpr int SearchPageSize = 48;
    /// The data interface's category of music.
    static constexpr std::string_view MusicCategory = "10";

    /// The trending rows of the run, and when the last first page was asked for. It outlives every view.
    struct TrendingCache {
        Rows currentTrendingList;
        /// Unix milliseconds; none before the first fetch.
        std::optional<std::int64_t> lastRefreshTime;
        /// The last first page brought nothing (no connection, or neither source gave a page): the tab
        /// says so, and a pull asks again, until a first page comes.
        bool failed = false;
    };
    static TrendingCache& Cache();

    YoutubeTabResults(IYoutubeResultsView& view, Ref<YoutubeAPIManager> api, Ref<Vantrel::Vantrel> vantrel);

    /// The sub-tab opens: the cache within 300 s of the last fetch, with the offline notice and a pull to
    /// fetch again when that fetch failed; else a new first page, after region detection when no region
    /// is known.
    void OpenTrending();
    /// One trending page through the data interface; a refused first page goes to the page reader.
    void GetYoutubeTrendingVideosByAPI(std::string pageToken, RowsCallback pullToRefreshCallback);
    /// One trending page through the page reader.
    void GetYoutubeTrendingVideos(std::string continuationToken, RowsCallback pullToRefreshCallback);
    /// One page of a site search through the data interface.
    void SearchYoutubeVideoByAPI(std::string query, std::string pageToken,
                                 RowsCallback pullToRefreshCallback);
    /// One page of a site search through the page reader.
    void SearchYoutubeVideo(std::string query, std::string continuationToken,
                            RowsCallback pullToRefreshCallback);
    /// Ends a search as far as the tab is concerned: its result, when it comes, is dropped.
    void HideLoading();

    /// A data-interface video as a song: duration from its ISO 8601 text (0 when that is not one), views
    /// shown short (none when not a number), the medium thumbnail when it is a web address.
    static Data::YoutubeSongData ToSongData(const YoutubeData& data);
    /// A page reader's video as a song.
    static Data::YoutubeSongData ToSongData(const Vantrel::VideoEntry& video);
    /// Whether the cache holds a row of the song `id`.
    static bool SongExist(int id);

    /// An ISO 8601 duration ("PT1H2M3.5S") in whole milliseconds; none when it is not one.
    static std::optional<std::int64_t> DurationMilliseconds(std::string_view iso);
    /// The character that an escape such as "\x41" or "\u00e9" stands for (hex from the third character),
    /// in UTF-8, with a double quote and a backslash escaped again; the text itself when it is not one.
    static std::string ConvertHexEscape(std::string_view match);
    /// The parts of a time text between ".", ":" and ",", empty ones dropped.
    static std::vector<std::string> ConvertTimeString(std::string_view input);

    // The search's state, which the tab's chips and field read.
    bool _cancelQuery = false;
    bool _queryDone = true;
    std::string _oldQuery;

    /// Asks whether the network is reachable; the core's probe unless set otherwise.
    std::function<void(std::function<void(bool online)>)> hasInternet;
    /// Starts a routine that no scene load ends; on the core unless set otherwise.
    std::function<void(Routine)> startRoutine;

private:
    /// Pages of trending from either source: steps shared by both.
    void ShowTrendingPage(const Rows& rows, bool laterPage, const RowsCallback& pullToRefreshCallback);
    /// A page that did not come: a later one closes the list's end, to be asked for again at the next
    /// pull; a first one shows the cache, the offline notice when the cache is empty, and makes a pull at
    /// the top fetch again.
    void TrendingFailed(bool laterPage, const RowsCallback& pullToRefreshCallback);
    void SetTrendingPaging(std::string nextToken, bool byApi);
    static bool FreshCache();
    static YoutubeVideoRow Row(Data::YoutubeSongData song, bool findInMyList);
    void CheckInternet(std::function<void(bool)> then);

    IYoutubeResultsView& view;
    Ref<YoutubeAPIManager> api;
    Ref<Vantrel::Vantrel> vantrel;
};

}  // namespace Quenvar::Music
