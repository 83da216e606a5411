/*
 * Fills the video tab's `Youtube` list from two sources, the data interface and the page reader,
 * whose videos become the same row type through the ToSongData overloads. Trending starts in
 * OpenTrending, asks the interface first and falls back to the reader when refused. Pages that
 * arrive run through ShowTrendingPage and then SetTrendingPaging, whose pull actions start the
 * next request; failures meet in TrendingFailed. The trending rows, the time of the last fetch and
 * the failure flag live in one shared cache, so they carry over between openings. Searches bypass
 * that cache and hand their pages straight to the view.
 */
#include "video/YoutubeTabResults.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "core/app/QGameCore.h"
#include "core/services/Constant.h"
#include "core/services/PubMethodFormat.h"
#include "core/services/PubMethodUtil.h"
#include "data/DataHooks.h"
#include "data/StaticData.h"
#include "data/StoragePaths.h"
#include "engine/Log.h"
#include "engine/Shared.h"
#include "engine/io/Files.h"
#include "video/VideoSiteHooks.h"
#include "video/VideoSiteUrls.h"
#include "video/YoutubeRegion.h"

namespace Quenvar::Music {
namespace {

using Data::StaticData;
using Data::YoutubeSongData;

// The constant counts seconds and the clock milliseconds, so 300 s becomes 300000; the product is
// worked out in 64 bits.
constexpr std::int64_t RefreshMilliseconds = std::int64_t(Constant::YOUTUBE_TRENDING_REFRESH_TIME) * 1000;
constexpr std::string_view TrendingNotFound = "youtube_trending_not_found";
constexpr std::string_view SearchNotFound = "youtube_search_not_found";

std::int64_t Now() {
    return Data::DataHooks::Current().Now();
}

/// A path of a saved record, when it names a file inside the storage folder. The saved catalogue comes from
/// the content server, so its paths are not trusted to name anything else.
std::string LocalFile(const std::string& path) {
    if (path.empty()) return {};
    return Files::IsRegularFileInside(path, Data::StoragePaths::StorageDir()) ? path : std::string();
}

// Null also covers user data that is not there yet, which callers treat like a song that is not
// listed. They copy what they need at once and do not keep the pointer.
const YoutubeSongData* FindSaved(int id) {
    auto& data = StaticData::Current();
    return data.userYoutubeData ? data.userYoutubeData->songList.GetDataByID(id) : nullptr;
}

const YoutubeSongData* FindMine(int id) {
    auto& data = StaticData::Current();
    return data.userYoutubeData ? data.userYoutubeData->myList.GetDataByID(id) : nullptr;
}

// Negative values become 0 and larger ones stop at 2147483647, which in milliseconds is nearly 25
// days; a plain cast would turn a longer duration into a meaningless number.
std::int32_t ClampToInt(std::int64_t value) {
    return std::int32_t(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
}

// Splits the code point into groups of six bits behind a lead byte whose high bits give the
// length. U+00E9 takes the second branch: 0xC0 | 3 is 0xC3 and 0x80 | 0x29 is 0xA9. Surrogates and
// values above 0x10FFFF must be turned away beforehand, as ConvertHexEscape does.
void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += char(c);
    } else if (c < 0x800) {
        text += char(0xC0 | (c >> 6));
        text += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += char(0xE0 | (c >> 12));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    } else {
        text += char(0xF0 | (c >> 18));
        text += char(0x80 | ((c >> 12) & 0x3F));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    }
}

}  // namespace

// One cache serves the whole run, so a newly built YoutubeTabResults can show rows that an earlier
// one fetched.
YoutubeTabResults::TrendingCache& YoutubeTabResults::Cache() {
    return Shared<TrendingCache>();
}

// `view` is held by reference and must outlive this object, while `api` and `vantrel` may
// disappear and are tested before use. The two hooks set here are members so that they can be
// replaced afterwards.
YoutubeTabResults::YoutubeTabResults(IYoutubeResultsView& view, Ref<YoutubeAPIManager> api,
                                     Ref<Vantrel::Vantrel> vantrel)
    : view(view), api(api), vantrel(vantrel) {
    hasInternet = [](std::function<void(bool)> then) {
        QGameCore::GetInstance().HasInternet(std::move(then));
    };
    startRoutine = [](Routine routine) { QGameCore::GetInstance().StartCoroutine(routine); };
}

// Nothing is fresh before the first fetch. The limit is exclusive: with a period of 300 s, 299999
// ms after the last fetch is fresh and 300000 ms is not.
bool YoutubeTabResults::FreshCache() {
    auto last = Cache().lastRefreshTime;
    return last && Now() - *last < RefreshMilliseconds;
}

bool YoutubeTabResults::SongExist(int id) {
    const Rows& rows = Cache().currentTrendingList;
    return std::any_of(rows.begin(), rows.end(),
                       [id](const YoutubeVideoRow& row) { return row.song.ID == id; });
}

// With no probe set the network counts as reachable, and `then` runs before this function returns.
// Callers therefore put all their work inside `then` and do nothing after the call.
void YoutubeTabResults::CheckInternet(std::function<void(bool)> then) {
    if (hasInternet)
        hasInternet(std::move(then));
    else
        then(true);
}

YoutubeVideoRow YoutubeTabResults::Row(YoutubeSongData song, bool findInMyList) {
    YoutubeVideoRow row{std::move(song), false};
    // `song` has been moved from by now, so the id is read from the row. The saved catalogue wins
    // over the player's list when both know the song.
    const YoutubeSongData* found = FindSaved(row.song.ID);
    if (!found && findInMyList) found = FindMine(row.song.ID);
    if (found) {
        row.song.VideoPath = LocalFile(found->VideoPath);
        row.song.Path = LocalFile(found->Path);
        row.song.Loop = found->Loop;
        // Follows the checked path, not the saved one: a path that LocalFile blanked leaves the
        // flag false.
        row.makedLevel = !row.song.VideoPath.empty();
    }
    return row;
}

// ---- Trending ----

void YoutubeTabResults::OpenTrending() {
    TrendingCache& cache = Cache();
    if (FreshCache()) {
        for (auto list : {YoutubeTabEvent::Youtube, YoutubeTabEvent::HotSong, YoutubeTabEvent::MyList})
            view.ShowCommonPanel(list, false);
        // A failure must not look like an empty list.
        if (cache.failed) {
            // Besides showing the cached rows or the offline notice, this installs the pull that
            // retries; the empty callback makes it set the rows itself.
            TrendingFailed(false, {});
            return;
        }
        if (!cache.currentTrendingList.empty()) {
            view.SetModels(cache.currentTrendingList);
            view.ScrollToFirstRow();
        }
        return;
    }
    // Set as the fetch starts, so a fetch that fails still holds off the next one.
    cache.lastRefreshTime = Now();
    view.ShowOfflineNotice(false);
    view.ShowCommonPanel(YoutubeTabEvent::Youtube, true);
    view.ShowCommonPanel(YoutubeTabEvent::HotSong, false);
    view.ShowCommonPanel(YoutubeTabEvent::MyList, false);
    view.HideRefreshButton();
    view.ShowSpinner(true);
    // The interface is asked by region, so an unknown region has to be found before the request
    // can go out.
    if (StaticData::Current().regionCode.empty())
        startRoutine(
            YoutubeRegion::GetRegionCode(Guard(this, [this] { GetYoutubeTrendingVideosByAPI({}, {}); })));
    else
        GetYoutubeTrendingVideosByAPI({}, {});
}

void YoutubeTabResults::GetYoutubeTrendingVideosByAPI(std::string pageToken,
                                                      RowsCallback pullToRefreshCallback) {
    CheckInternet(Guard(this, [this, pageToken, pullToRefreshCallback](bool online) {
        if (!online) {
            VideoSiteHooks::Current().Notice("error", "error_network_purchase");
            view.ShowCommonPanel(YoutubeTabEvent::Youtube, false);
            TrendingFailed(!pageToken.empty(), pullToRefreshCallback);
            return;
        }
        if (!api) {
            Log::Warning("the video tab's data interface client is gone");
            return;
        }
        api->TrendingVideos(StaticData::Current().regionCode, TrendingPageSize, pageToken,
                            Guard(this,
                                  [this, pageToken, pullToRefreshCallback](const std::string& nextPageToken,
                                                                           std::vector<YoutubeData> items) {
                                      Rows rows;
                                      for (const YoutubeData& item : items)
                                          rows.push_back(Row(ToSongData(item), false));
                                      ShowTrendingPage(rows, !pageToken.empty(), pullToRefreshCallback);
                                      SetTrendingPaging(nextPageToken, true);
                                  }),
                            // A pull at the top that the interface refuses is answered by the reader.
                            Guard(this, [this, pullToRefreshCallback] {
                                // `pageToken` is not passed on: the reader gets an empty
                                // continuation and so starts at its own first page, and the paging
                                // set afterwards stays with the reader.
                                GetYoutubeTrendingVideos({}, pullToRefreshCallback);
                            }));
    }));
}

void YoutubeTabResults::GetYoutubeTrendingVideos(std::string continuationToken,
                                                 RowsCallback pullToRefreshCallback) {
    if (!vantrel) {
        Log::Warning("the video tab's page reader is gone");
        return;
    }
    vantrel->GetTrendingVideos(
        continuationToken,
        Guard(this,
              [this, continuationToken, pullToRefreshCallback](std::vector<Vantrel::VideoEntry> videos,
                                                               std::string continuation) {
                  Rows rows;
                  // Unlike the interface's rows, these are also looked up in the player's list, so
                  // a song saved only there still gets its local files.
                  for (const Vantrel::VideoEntry& video : videos)
                      rows.push_back(Row(ToSongData(video), true));
                  ShowTrendingPage(rows, !continuationToken.empty(), pullToRefreshCallback);
                  SetTrendingPaging(continuation, false);
              }),
        Guard(this, [this, continuationToken, pullToRefreshCallback](const std::string&) {
            TrendingFailed(!continuationToken.empty(), pullToRefreshCallback);
        }));
}

void YoutubeTabResults::ShowTrendingPage(const Rows& rows, bool laterPage,
                                         const RowsCallback& pullToRefreshCallback) {
    // SongExist is asked anew after each insertion, so an id that appears twice within one page is
    // also cached once. A row already cached is kept as it was, even if the new one differs.
    for (const YoutubeVideoRow& row : rows)
        if (!SongExist(row.song.ID)) Cache().currentTrendingList.push_back(row);
    // Only first pages touch the failure state; TrendingFailed leaves the flag alone for later
    // ones too.
    if (!laterPage) {
        Cache().failed = false;
        view.ShowOfflineNotice(false);
    }
    if (laterPage) {
        view.PullToInsert(rows);
    } else if (!rows.empty()) {
        view.ShowCommonPanel(YoutubeTabEvent::Youtube, false);
        view.SetModels(rows);
    } else {
        // The spinner stays: the notice says why nothing came.
        view.ShowNotice(YoutubeTabEvent::Youtube, std::string(TrendingNotFound));
    }
    if (pullToRefreshCallback) pullToRefreshCallback(rows);
}

void YoutubeTabResults::TrendingFailed(bool laterPage, const RowsCallback& pullToRefreshCallback) {
    if (laterPage) {
        // The paging stays as it was, so the next pull asks for the same page.
        view.PullToInsert({});
        return;
    }
    TrendingCache& cache = Cache();
    cache.failed = true;
    view.ShowCommonPanel(YoutubeTabEvent::Youtube, false);
    view.ShowSpinner(false);
    // The cached rows go out one way only: a waiting pull gets them through its callback, even
    // when there are none, and otherwise the view is given them directly.
    if (pullToRefreshCallback)
        pullToRefreshCallback(cache.currentTrendingList);
    else if (!cache.currentTrendingList.empty())
        view.SetModels(cache.currentTrendingList);
    view.ShowOfflineNotice(cache.currentTrendingList.empty());
    // A pull at the top asks again at once, however recent the failed fetch.
    Action retry = [this] {
        Cache().lastRefreshTime = Now();
        GetYoutubeTrendingVideosByAPI({}, [this](const Rows& rows) { view.PullToRefresh(rows); });
    };
    view.SetPaging({}, Guard(this, retry));
}

// A token goes back only to the source that issued it, which is why `byApi` picks the function for
// both pulls. An empty token means that no further page exists, and the bottom pull is then
// answered with no rows.
void YoutubeTabResults::SetTrendingPaging(std::string nextToken, bool byApi) {
    Action insert;
    if (nextToken.empty())
        insert = [this] { view.PullToInsert({}); };
    else if (byApi)
        insert = [this, nextToken] { GetYoutubeTrendingVideosByAPI(nextToken, {}); };
    else
        insert = [this, nextToken] { GetYoutubeTrendingVideos(nextToken, {}); };
    Action refresh = [this, byApi] {
        // Say the last fetch was at 0 s and the period is 300 s: a pull at 200 s gets the whole
        // cached list without a request, and one at 400 s asks for a first page. The time is
        // stamped before that request, so another pull in the meantime gets the cache instead of
        // starting a second one.
        if (FreshCache()) {
            view.PullToRefresh(Cache().currentTrendingList);
            return;
        }
        Cache().lastRefreshTime = Now();
        RowsCallback refreshed = [this](const Rows& rows) { view.PullToRefresh(rows); };
        if (byApi)
            GetYoutubeTrendingVideosByAPI({}, refreshed);
        else
            GetYoutubeTrendingVideos({}, refreshed);
    };
    view.SetPaging(Guard(this, insert), Guard(this, refresh));
}

// ---- Searches ----

void YoutubeTabResults::SearchYoutubeVideoByAPI(std::string query, std::string pageToken,
                                                RowsCallback pullToRefreshCallback) {
    CheckInternet(Guard(this, [this, query, pageToken, pullToRefreshCallback](bool online) {
        if (!online) {
            VideoSiteHooks::Current().Notice("error", "error_network", Guard(this, [this] {
                                                 view.ShowCommonPanel(YoutubeTabEvent::Youtube, false);
                                             }));
            return;
        }
        if (!api) {
            Log::Warning("the video tab's data interface client is gone");
            return;
        }
        // The search state changes only once the network and the client are known to be there, so
        // an attempt that cannot start leaves it alone.
        _oldQuery = view.SearchText();
        view.ActiveYoutubePanel(true);
        _cancelQuery = false;
        _queryDone = false;
        auto onResult = [this, query, pageToken, pullToRefreshCallback](const std::string& nextPageToken,
                                                                        std::vector<YoutubeData> items) {
            _queryDone = true;
            Rows rows;
            for (const YoutubeData& item : items) {
                YoutubeVideoRow row{ToSongData(item), false};
                // Only the player's list is consulted here, and being in it is enough to set
                // makedLevel, whatever LocalFile makes of the paths.
                if (const YoutubeSongData* found = FindMine(row.song.ID)) {
                    row.song.VideoPath = LocalFile(found->VideoPath);
                    row.song.Path = LocalFile(found->Path);
                    row.makedLevel = true;
                    // The overload with an error code returns false instead of throwing when the
                    // check fails, so `s` becomes true for an empty path, a missing level file and
                    // one that cannot be examined.
                    std::error_code ignored;
                    row.song.s =
                        found->LevelPath.empty() || !std::filesystem::exists(found->LevelPath, ignored);
                    row.song.Loop = found->Loop;
                }
                rows.push_back(std::move(row));
            }
            if (!pageToken.empty()) {
                view.PullToInsert(rows);
            } else if (!rows.empty()) {
                view.ShowCommonPanel(YoutubeTabEvent::Youtube, false);
                view.SetModels(rows);
                view.ScrollToFirstRow();
                if (pullToRefreshCallback) pullToRefreshCallback(rows);
            } else {
                view.ShowSpinner(false);
                view.ShowNotice(YoutubeTabEvent::Youtube, std::string(SearchNotFound));
                view.SetModels({});
                YoutubeTabEvent tab = view.CurrentTab();
                // The notice above goes to the `Youtube` panel, so it is repeated on a catalogue
                // sub-tab when that is the one open.
                if (tab == YoutubeTabEvent::HotSong || tab == YoutubeTabEvent::MySong)
                    view.ShowNotice(tab, std::string(SearchNotFound));
            }
            // Both pulls hold `query` by value, so they repeat this search even after the text
            // field has changed.
            Action insert = nextPageToken.empty() ? Action([this] { view.PullToInsert({}); })
                                                  : Action([this, query, nextPageToken] {
                                                        SearchYoutubeVideoByAPI(query, nextPageToken, {});
                                                    });
            Action refresh = [this, query] {
                SearchYoutubeVideoByAPI(query, {},
                                        [this](const Rows& refreshed) { view.PullToRefresh(refreshed); });
            };
            view.SetPaging(Guard(this, insert), Guard(this, refresh));
        };
        auto onError = [this] {
            YoutubeTabEvent tab = view.CurrentTab();
            if (tab == YoutubeTabEvent::MySong || tab == YoutubeTabEvent::HotSong) view.ShowList(tab, true);
            view.ShowList(YoutubeTabEvent::Youtube, false);
        };
        api->SearchByCategory(query, std::string(MusicCategory), SearchPageSize, pageToken,
                              YoutubeSearchOrderFilter::none, YoutubeSafeSearchFilter::none,
                              Guard(this, onResult), Guard(this, onError));
    }));
}

void YoutubeTabResults::SearchYoutubeVideo(std::string query, std::string continuationToken,
                                           RowsCallback pullToRefreshCallback) {
    CheckInternet(Guard(this, [this, query, continuationToken, pullToRefreshCallback](bool online) {
        if (!online) {
            VideoSiteHooks::Current().Notice("error", "error_network_purchase");
            view.ShowCommonPanel(YoutubeTabEvent::Youtube, false);
            return;
        }
        if (!vantrel) {
            Log::Warning("the video tab's page reader is gone");
            return;
        }
        view.ActiveYoutubePanel(true);
        // A new search is wanted even after an earlier one was called off.
        _cancelQuery = false;
        _queryDone = false;
        vantrel->SearchVideos(
            query, continuationToken,
            Guard(this, [this, query, continuationToken, pullToRefreshCallback](
                            std::vector<Vantrel::VideoEntry> videos, std::string continuation) {
                _queryDone = true;
                // HideLoading may have run while the reader was working; leaving here keeps the
                // late rows out of the list and the paging as it was.
                if (_cancelQuery) return;
                if (videos.empty()) {
                    view.ShowSpinner(false);
                    view.ShowNotice(YoutubeTabEvent::Youtube, std::string(SearchNotFound));
                    view.SetModels({});
                    return;
                }
                Rows rows;
                for (const Vantrel::VideoEntry& video : videos) rows.push_back(Row(ToSongData(video), false));
                if (!continuationToken.empty()) {
                    view.PullToInsert(rows);
                } else {
                    view.ShowCommonPanel(YoutubeTabEvent::Youtube, false);
                    view.SetModels(rows);
                    if (pullToRefreshCallback) pullToRefreshCallback(rows);
                }
                Action insert = continuation.empty() ? Action([this] { view.PullToInsert({}); })
                                                     : Action([this, query, continuation] {
                                                           SearchYoutubeVideo(query, continuation, {});
                                                       });
                Action refresh = [this, query] {
                    SearchYoutubeVideo(query, {},
                                       [this](const Rows& refreshed) { view.PullToRefresh(refreshed); });
                };
                view.SetPaging(Guard(this, insert), Guard(this, refresh));
            }));
    }));
}

// The request itself is left running. The reply in SearchYoutubeVideo reads `_cancelQuery` and
// stops before it touches the view; the next search that starts sets both flags back.
void YoutubeTabResults::HideLoading() {
    _cancelQuery = true;
    _queryDone = true;
}

// ---- Conversions ----

YoutubeSongData YoutubeTabResults::ToSongData(const YoutubeData& data) {
    YoutubeSongData song;
    if (data.snippet) {
        song.ar = data.snippet->channelTitle;
        song.ti = data.snippet->title;
        if (data.snippet->thumbnails && data.snippet->thumbnails->mediumThumbnail)
            song.th = VideoSiteUrls::WebAddress(data.snippet->thumbnails->mediumThumbnail->url);
    }
    if (data.contentDetails)
        song.du = ClampToInt(DurationMilliseconds(data.contentDetails->duration).value_or(0));
    song.vId = data.id;
    // Both ToSongData overloads derive the number from the video id in the same way, so a video
    // gets the same `ID` from either source. SongExist and the lookups in the saved lists depend
    // on that.
    song.ID = PubMethod::ConvertToInt(data.id);
    if (data.statistics) {
        const std::string& views = data.statistics->viewCount;
        std::int64_t count = 0;
        // The whole text must be a number that is not negative: "1234" is formatted, while "12a"
        // fails the end test and "-5" the last one, and both leave the field unset.
        auto [end, error] = std::from_chars(views.data(), views.data() + views.size(), count);
        if (error == std::errc() && end == views.data() + views.size() && count >= 0)
            song.v = PubMethod::FormatCurrency(count, ".");
    }
    return song;
}

YoutubeSongData YoutubeTabResults::ToSongData(const Vantrel::VideoEntry& video) {
    YoutubeSongData song;
    song.ar = video.author;
    song.du = ClampToInt(video.durationMilliseconds);
    song.vId = video.id;
    song.ID = PubMethod::ConvertToInt(video.id);
    song.th = video.StandardResUrl();
    song.ti = video.title;
    song.UploadTime = 0;
    song.v = PubMethod::FormatCurrency(video.viewCount, ".");
    return song;
}

// Adds up number and unit pairs in seconds, with "T" switching from date units to time units.
// "PT1H2M3.5S" gives 3600 + 120 + 3.5 = 3723.5 s, returned as 3723500.
std::optional<std::int64_t> YoutubeTabResults::DurationMilliseconds(std::string_view iso) {
    if (!iso.starts_with('P') || iso.size() < 3) return std::nullopt;
    double total = 0;
    bool inTime = false;
    bool any = false;
    std::string_view rest = iso.substr(1);
    while (!rest.empty()) {
        if (rest.front() == 'T') {
            if (inTime) return std::nullopt;
            inTime = true;
            rest.remove_prefix(1);
            continue;
        }
        std::size_t digits = 0;
        while (digits < rest.size() && ((rest[digits] >= '0' && rest[digits] <= '9') || rest[digits] == '.'))
            ++digits;
        // A unit without a number, or a number without a unit as in "PT15", makes the whole text
        // invalid; neither is skipped.
        if (digits == 0 || digits == rest.size()) return std::nullopt;
        double value = 0;
        auto [end, error] = std::from_chars(rest.data(), rest.data() + digits, value);
        if (error != std::errc() || end != rest.data() + digits) return std::nullopt;
        char unit = rest[digits];
        double seconds = 0;
        // The meaning of "M" depends on its side of the "T": "PT1M" is 60 s, but "P1M" is a month
        // and gives none.
        if (!inTime && unit == 'W')
            seconds = 7 * 86400;
        else if (!inTime && unit == 'D')
            seconds = 86400;
        else if (inTime && unit == 'H')
            seconds = 3600;
        else if (inTime && unit == 'M')
            seconds = 60;
        else if (inTime && unit == 'S')
            seconds = 1;
        else
            return std::nullopt;  // years and months have no fixed length
        total += value * seconds;
        any = true;
        rest.remove_prefix(digits + 1);
    }
    // Keeps the final conversion in range: 1e9 s is 1e12 ms, well inside 64 bits, whereas casting
    // a double too large for the integer type is undefined.
    constexpr double MaxSeconds = 1e9;
    if (!any || total > MaxSeconds) return std::nullopt;
    // Binary arithmetic can leave a decimal fraction a hair under a whole millisecond, and floor
    // would then lose one. The tiny addition prevents that, while 1.5 ms is still cut to 1.
    return std::int64_t(std::floor(total * 1000 + 1e-6));
}

// The first two characters are skipped without a look, so the caller passes text already matched
// as an escape. "\x41" leaves "41", which is 65 and becomes "A".
std::string YoutubeTabResults::ConvertHexEscape(std::string_view match) {
    if (match.size() < 3) return std::string(match);
    std::uint32_t code = 0;
    auto [end, error] = std::from_chars(match.data() + 2, match.data() + match.size(), code, 16);
    // The end test refuses text with a stray character, such as "\x4G", where reading stops after
    // the 4. Half of a surrogate pair has no UTF-8 form, so it also comes back unchanged.
    if (error != std::errc() || end != match.data() + match.size() || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF))
        return std::string(match);
    // These two keep a backslash in front, because inside quoted text a bare quote would end the
    // string and a bare backslash would start another escape.
    if (code == '"') return "\\\"";
    if (code == '\\') return "\\\\";
    std::string text;
    AppendUtf8(text, char32_t(code));
    return text;
}

// "01:02.5" gives "01", "02" and "5", and "1::2" gives just two parts. The loop also runs with
// `start` at the end of the text, after a closing separator or on empty input; nothing is added
// then, and the next step passes the end and stops it.
std::vector<std::string> YoutubeTabResults::ConvertTimeString(std::string_view input) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= input.size()) {
        std::size_t end = input.find_first_of(".:,", start);
        if (end == input.npos) end = input.size();
        if (end > start) parts.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace Quenvar::Music
