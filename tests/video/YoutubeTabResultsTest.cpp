/*
 * Drives YoutubeTabResults through a recording view, a settable clock and connection, and the test
 * server. A test sets the server's replies, opens trending or searches, lets the frames settle,
 * and then reads what the view was told and which requests were made. The fetched list and its
 * time live in a static cache shared by every YoutubeTabResults, so several tests depend on exact
 * request counts to tell a cached list from a new fetch. The last test checks the text conversions
 * on their own.
 */
#include "video/YoutubeTabResults.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/services/PubMethodUtil.h"
#include "video/TrendingPage.h"
#include "video/VideoSiteFixture.h"

namespace Quenvar::Music {
namespace {

using Data::StaticData;
using Data::YoutubeSongData;

/// The video tab as the results see it: what each list holds and what each panel says.
class FakeTab : public IYoutubeResultsView {
public:
    // Holds the rows set by SetModels plus those appended by PullToInsert; a refresh leaves it
    // alone.
    Rows models;
    // One entry per call, kept even when the rows are empty, so a test can tell a pull that
    // brought nothing from a pull that was never answered.
    std::vector<Rows> inserted, refreshed;
    Action pullToInsert, pullToRefresh;
    // Reading a list that was never reported inserts false, so an expected false also holds when
    // no call was made for that list.
    std::map<YoutubeTabEvent, bool> panelShown;
    std::map<YoutubeTabEvent, std::string> notice;
    bool spinner = false;
    bool offline = false;
    YoutubeTabEvent current = YoutubeTabEvent::Youtube;
    std::string searchText;

    void SetModels(const Rows& rows) override { models = rows; }
    void PullToInsert(const Rows& rows) override {
        inserted.push_back(rows);
        models.insert(models.end(), rows.begin(), rows.end());
    }
    // Only records the rows. Tests of a refresh must look at refreshed, since models still shows
    // the list from before.
    void PullToRefresh(const Rows& rows) override { refreshed.push_back(rows); }
    void ScrollToFirstRow() override {}
    void SetPaging(Action insert, Action refresh) override {
        pullToInsert = std::move(insert);
        pullToRefresh = std::move(refresh);
    }
    void ShowCommonPanel(YoutubeTabEvent list, bool show) override { panelShown[list] = show; }
    void ShowNotice(YoutubeTabEvent list, const std::string& key) override {
        panelShown[list] = true;
        notice[list] = key;
    }
    void ShowSpinner(bool show) override { spinner = show; }
    void ShowOfflineNotice(bool show) override { offline = show; }
    void HideRefreshButton() override {}
    void ShowList(YoutubeTabEvent, bool) override {}
    void ActiveYoutubePanel(bool) override {}
    YoutubeTabEvent CurrentTab() const override { return current; }
    std::string SearchText() const override { return searchText; }

    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const YoutubeVideoRow& row : models) ids.push_back(row.song.vId);
        return ids;
    }
};

/// A page of the data interface listing `ids`, with `next` as the next page's token.
std::string ApiPage(std::vector<std::string> ids, std::string next = {}) {
    // The fixed values have known results: PT4M5S is 4 * 60 + 5 = 245 seconds, so 245000
    // milliseconds, and 2345678 views are shown as "2.35M". An empty next leaves the token out
    // altogether, which is how a page is marked as the last.
    nlohmann::json items = nlohmann::json::array();
    for (const std::string& id : ids)
        items.push_back({{"id", id},
                         {"snippet",
                          {{"title", "Title " + id},
                           {"channelTitle", "Channel"},
                           {"thumbnails", {{"medium", {{"url", "https://img.test/" + id + ".jpg"}}}}}}},
                         {"contentDetails", {{"duration", "PT4M5S"}}},
                         {"statistics", {{"viewCount", "2345678"}}}});
    nlohmann::json page = {{"items", items}};
    if (!next.empty()) page["nextPageToken"] = next;
    return page.dump();
}

class TabResults : public VideoSiteTest {
protected:
    TabResults() {
        auto root = SceneObject::Create("YoutubeTab");
        api = root->Add<YoutubeAPIManager>();
        vantrel = SceneObject::Create("Background", root)->Add<Vantrel::Vantrel>();
        results = std::make_unique<YoutubeTabResults>(tab, api, vantrel);
        // Answers at once, within the call, and reads online each time, so a test can cut or
        // restore the connection between two steps. The clock hook below reads now in the same
        // way, and time stands still unless a test moves it.
        results->hasInternet = [this](std::function<void(bool)> then) { then(online); };
        results->startRoutine = [](Routine routine) { Routines::Start(Owner::Forever(), routine); };
        Data::DataHooks::Current().now = [this] { return now; };
        // Tests reach through this optional to fill the saved songs, so it has to hold a value
        // first.
        StaticData::Current().userYoutubeData.emplace();
        server.Serve("/region/json", R"({"countryCode":"VN"})");
    }

    /// Frames until the server has been asked `count` times in all and every answer has come, and a few
    /// more for what the answers start.
    void Settle(std::size_t count) {
        // The count is the total since the test began, not the number of new requests. When
        // nothing new is expected, a test passes the old total: this wait ends at once, and the
        // frames below give a stray request the chance to appear before Hits is compared.
        EXPECT_TRUE(FramesUntil([&] { return server.Hits() >= count; }));
        EXPECT_TRUE(FramesUntil([] { return ::Quenvar::Http::Current().Pending() == 0; }));
        for (int i = 0; i < 10; ++i) Frame();
    }

    FakeTab tab;
    Ref<YoutubeAPIManager> api;
    Ref<Vantrel::Vantrel> vantrel;
    std::unique_ptr<YoutubeTabResults> results;
    bool online = true;
    std::int64_t now = 1'700'000'000'000;
};

TEST_F(TabResults, OpeningDetectsTheRegionThenListsTrendingAndPagesOnUntilTheLastPage) {
    server.Serve("/api/youtube/v3/videos", ApiPage({"a", "b"}, "P2"));

    results->OpenTrending();
    // With no region stored, the country lookup comes first and the video list second, which is
    // why the list request is read at index 1. Tests that store "US" beforehand expect the list
    // request alone.
    Settle(2);

    EXPECT_EQ(StaticData::Current().regionCode, "VN");
    EXPECT_NE(server.Asked().at(1).find("regionCode=VN&pageToken=&maxResults=15"), std::string::npos);
    EXPECT_EQ(tab.Ids(), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(tab.panelShown[YoutubeTabEvent::Youtube]);
    const YoutubeSongData& song = tab.models[0].song;
    EXPECT_EQ(song.ti, "Title a");
    EXPECT_EQ(song.ar, "Channel");
    EXPECT_EQ(song.du, 245'000);
    EXPECT_EQ(song.v, "2.35M");
    EXPECT_EQ(song.th, "https://img.test/a.jpg");
    EXPECT_EQ(song.ID, PubMethod::ConvertToInt("a"));
    EXPECT_FALSE(tab.models[0].makedLevel);

    // The next page repeats "b": it shows twice, but the cache keeps it once.
    server.Serve("/api/youtube/v3/videos", ApiPage({"b", "c"}));
    tab.pullToInsert();
    Settle(3);
    EXPECT_NE(server.Asked().at(2).find("pageToken=P2"), std::string::npos);
    EXPECT_EQ(tab.Ids(), (std::vector<std::string>{"a", "b", "b", "c"}));
    // The pages a, b and b, c make four rows in the view but three distinct songs in the cache.
    EXPECT_EQ(YoutubeTabResults::Cache().currentTrendingList.size(), 3u);

    // The last page had no token: pulling again appends nothing and asks nothing.
    tab.pullToInsert();
    Settle(3);
    EXPECT_EQ(server.Hits(), 3u);
    ASSERT_EQ(tab.inserted.size(), 2u);
    EXPECT_TRUE(tab.inserted.back().empty());
}

TEST_F(TabResults, WithinFiveMinutesTheCacheIsShownInsteadOfANewFetchEvenAfterAFailure) {
    StaticData::Current().regionCode = "US";
    server.Serve("/api/youtube/v3/videos", ApiPage({"a"}));
    results->OpenTrending();
    Settle(1);

    FakeTab reopened;
    // A second object with its own view stands for the tab being opened again. It can only show
    // "a" without a request because the cache isn't held by the object.
    YoutubeTabResults again(reopened, api, vantrel);
    again.hasInternet = results->hasInternet;
    // 299 seconds is one second short of the five minutes.
    now += 299'000;
    again.OpenTrending();
    Settle(1);
    EXPECT_EQ(server.Hits(), 1u);
    EXPECT_EQ(reopened.Ids(), std::vector<std::string>{"a"});
    // Pulling at the top within the time shows the cache too.
    tab.pullToRefresh();
    ASSERT_EQ(tab.refreshed.size(), 1u);
    EXPECT_EQ(tab.refreshed[0].size(), 1u);

    // Now 301 seconds after the fetch, so the cache has run out and a new fetch is tried, which
    // fails for lack of a connection before any request is sent.
    now += 2'000;
    online = false;
    again.OpenTrending();
    Settle(1);
    EXPECT_EQ(server.Hits(), 1u);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].content, "error_network_purchase");
    // The failure is told by a notice alone, and the panel stays hidden.
    EXPECT_FALSE(reopened.panelShown[YoutubeTabEvent::Youtube]);

    // That fetch failed, yet it started the time again.
    online = true;
    // 302 seconds after the good fetch but one second after the failed one. Still no request is
    // made and the old row is shown, so the time is counted from the last attempt.
    now += 1'000;
    FakeTab third;
    YoutubeTabResults later(third, api, vantrel);
    later.OpenTrending();
    Settle(1);
    EXPECT_EQ(server.Hits(), 1u);
    EXPECT_EQ(third.Ids(), std::vector<std::string>{"a"});
}

TEST_F(TabResults, NoConnectionShowsTheOfflineNoticeAndAPullAtTheTopTriesAgainAtOnce) {
    StaticData::Current().regionCode = "US";
    online = false;
    results->OpenTrending();
    // No request is expected here, so this only runs the frames.
    Settle(0);
    EXPECT_TRUE(tab.offline);
    EXPECT_FALSE(tab.spinner);
    EXPECT_FALSE(tab.panelShown[YoutubeTabEvent::Youtube]);
    // The paging actions must be handed over even when the first load fails, or there would be no
    // way to try again.
    ASSERT_TRUE(tab.pullToRefresh);

    // Within the five minutes, and the connection back: the pull fetches, and the notice goes.
    online = true;
    // Ten seconds would be too soon for a new fetch after a good one, as the test above shows.
    // After a failed first load the pull must fetch all the same.
    now += 10'000;
    server.Serve("/api/youtube/v3/videos", ApiPage({"a", "b"}));
    tab.pullToRefresh();
    Settle(1);
    ASSERT_EQ(tab.refreshed.size(), 1u);
    EXPECT_EQ(tab.refreshed[0].size(), 2u);
    EXPECT_FALSE(tab.offline);
    EXPECT_FALSE(YoutubeTabResults::Cache().failed);
}

TEST_F(TabResults, ARefusedFirstPageFallsBackToThePageReader) {
    StaticData::Current().regionCode = "US";
    server.Set("/api/youtube/v3/videos", {403, R"({"error": {"code": 403}})"});
    server.Serve("/site/feed/trending", TrendingPageFixture);
    server.Serve("/site/youtubei/v1/browse", TrendingNextPageFixture);

    results->OpenTrending();
    // One request is refused and the next reads the trending page. The browse reply is only needed
    // for the pull further down, which makes the third request.
    Settle(2);

    EXPECT_EQ(tab.Ids(), (std::vector<std::string>{"tr-One_1", "tr-Two_2"}));
    const YoutubeSongData& song = tab.models[0].song;
    EXPECT_EQ(song.ar, "Band One");
    EXPECT_EQ(song.du, 225'000);
    EXPECT_EQ(song.v, "1.23M");
    EXPECT_EQ(song.th, "https://img.test/one/sd.jpg");

    tab.pullToInsert();
    Settle(3);
    EXPECT_EQ(server.Requests().back().method, "POST");
    EXPECT_EQ(tab.Ids().back(), "tr-Three");
}

TEST_F(TabResults, ASavedSongLendsItsFilesOnlyWhenTheyAreInTheStorageFolder) {
    StaticData::Current().regionCode = "US";
    std::filesystem::path video = StorageDir() / "MyYoutube" / "a" / "a.mp4";
    std::filesystem::create_directories(video.parent_path());
    std::ofstream(video) << "video";
    // Both files exist, so "a" and "b" differ only in the folder they lie in. "c" has no saved
    // song at all.
    TempDir elsewhere;
    std::ofstream(elsewhere / "b.mp4") << "video";
    auto saved = [](std::string id, std::filesystem::path file) {
        YoutubeSongData song;
        // The ID must be derived from the video id in the same way as the rows' own ID, or the
        // saved song wouldn't be matched to its row.
        song.ID = PubMethod::ConvertToInt(id);
        song.vId = id;
        song.VideoPath = file.string();
        song.Loop = true;
        return song;
    };
    StaticData::Current().userYoutubeData->songList.songList = {saved("a", video),
                                                                saved("b", elsewhere / "b.mp4")};
    server.Serve("/api/youtube/v3/videos", ApiPage({"a", "b", "c"}));

    results->OpenTrending();
    Settle(1);

    ASSERT_EQ(tab.models.size(), 3u);
    EXPECT_TRUE(tab.models[0].makedLevel);
    EXPECT_EQ(tab.models[0].song.VideoPath, video.string());
    EXPECT_TRUE(tab.models[0].song.Loop);
    EXPECT_FALSE(tab.models[1].makedLevel);
    EXPECT_EQ(tab.models[1].song.VideoPath, "");
    EXPECT_FALSE(tab.models[2].makedLevel);
}

TEST_F(TabResults, TheSiteSearchListsMusicFoundAndSaysWhenNothingIs) {
    tab.searchText = "love";
    // The search reply holds nothing but video ids. Titles, durations and counts come from a
    // second request, hence two requests for one search.
    server.Serve("/api/youtube/v3/search/", R"({"items": [{"id": {"videoId": "s1"}}]})");
    server.Serve("/api/youtube/v3/videos", ApiPage({"s1"}));
    YoutubeSongData mine;
    mine.ID = PubMethod::ConvertToInt("s1");
    mine.LevelPath = (StorageDir() / "missing.json").string();
    StaticData::Current().userYoutubeData->myList.myListSongYoutube = {mine};

    results->SearchYoutubeVideoByAPI("love", {}, {});
    Settle(2);

    EXPECT_NE(server.Asked().at(0).find("q=love&videoCategoryId=10&maxResults=48"), std::string::npos);
    EXPECT_EQ(results->_oldQuery, "love");
    EXPECT_TRUE(results->_queryDone);
    ASSERT_EQ(tab.Ids(), std::vector<std::string>{"s1"});
    // In the player's list it counts as made, and its level file is missing.
    EXPECT_TRUE(tab.models[0].makedLevel);
    EXPECT_TRUE(tab.models[0].song.s);

    server.Serve("/api/youtube/v3/search/", R"({"items": []})");
    // With another tab in front, the notice must reach that tab's list as well as the Youtube
    // list.
    tab.current = YoutubeTabEvent::HotSong;
    results->SearchYoutubeVideoByAPI("nothing", {}, {});
    // Waits for one more request, not two, because an empty search leaves no ids to ask details
    // for.
    Settle(3);
    EXPECT_TRUE(tab.models.empty());
    EXPECT_EQ(tab.notice[YoutubeTabEvent::Youtube], "youtube_search_not_found");
    EXPECT_EQ(tab.notice[YoutubeTabEvent::HotSong], "youtube_search_not_found");
    EXPECT_FALSE(tab.spinner);
}

TEST_F(TabResults, ConversionsOfDurationsAndEscapes) {
    struct Duration {
        const char* text;
        std::optional<std::int64_t> milliseconds;
    };
    // PT1H2M3.5S is 3600 + 120 + 3.5 seconds, and P1DT1S is 86400 + 1. Zero is a valid duration
    // and differs from no value. A month has no fixed length, PT5 lacks its unit and 3:45 is
    // another notation, so these give no value.
    for (auto [text, milliseconds] : std::initializer_list<Duration>{{"PT3M45S", 225'000},
                                                                     {"PT1H2M3.5S", 3'723'500},
                                                                     {"P1DT1S", 86'401'000},
                                                                     {"PT0S", 0},
                                                                     {"P1M", std::nullopt},
                                                                     {"PT5", std::nullopt},
                                                                     {"3:45", std::nullopt},
                                                                     {"", std::nullopt}})
        EXPECT_EQ(YoutubeTabResults::DurationMilliseconds(text), milliseconds) << text;

    EXPECT_EQ(YoutubeTabResults::ConvertHexEscape("\\x41"), "A");
    EXPECT_EQ(YoutubeTabResults::ConvertHexEscape("\\u00e9"), "é");
    // A decoded quote or backslash comes out with a backslash before it, so the result can still
    // stand inside a quoted JSON string. Digits that aren't hexadecimal leave the text as it was.
    EXPECT_EQ(YoutubeTabResults::ConvertHexEscape("\\x22"), "\\\"");
    EXPECT_EQ(YoutubeTabResults::ConvertHexEscape("\\x5c"), "\\\\");
    EXPECT_EQ(YoutubeTabResults::ConvertHexEscape("\\xZZ"), "\\xZZ");
    // Colons, commas and dots all separate, and the empty pieces after the last two dots are
    // dropped.
    EXPECT_EQ(YoutubeTabResults::ConvertTimeString("00:01:02,5.."),
              (std::vector<std::string>{"00", "01", "02", "5"}));
}

}  // namespace
}  // namespace Quenvar::Music
