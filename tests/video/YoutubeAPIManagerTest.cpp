/*
 * Checks which requests YoutubeAPIManager sends and what it makes of the answers, against the
 * fixture's test server instead of the real site. A test gives the server an answer for a path,
 * calls the component, and then runs frames until a handler or a notice reports back. It then
 * looks at what the handler received, the component's own result fields and the exact request
 * targets in the order they were asked. The other tests cover failures, a time-out, missing
 * settings and a component destroyed while its request is still open.
 */
#include "video/YoutubeAPIManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "video/VideoSiteFixture.h"

namespace Quenvar::Music {
namespace {

// Two videos chosen for their edge cases: the first has a number among its tags, sizes as numbers
// and no high thumbnail, the second has only a snippet.
constexpr const char* TrendingPage = R"({
  "nextPageToken": "CA8QAA",
  "items": [
    {"id": "vid-One_1",
     "snippet": {"publishedAt": "2024-01-02T03:04:05Z", "channelId": "UC1", "title": "First Song",
                 "description": "d", "channelTitle": "Band One", "tags": ["pop", 7], "categoryId": "10",
                 "thumbnails": {"default": {"url": "https://img.test/1/default.jpg", "width": 120, "height": 90},
                                "medium": {"url": "https://img.test/1/mq.jpg", "width": 320, "height": 180}}},
     "contentDetails": {"duration": "PT3M45S", "definition": "hd", "contentRating": {"ytRating": "ytAgeRestricted"}},
     "statistics": {"viewCount": "1234567", "likeCount": "89"}},
    {"id": "vid-Two_2", "snippet": {"title": "Second"}}
  ]})";

class YoutubeApi : public VideoSiteTest {
protected:
    // The component lives on a scene object, so it runs with the frames that the tests step
    // through. GoogleTest builds a new fixture for each test, so result fields start out fresh.
    YoutubeApi() { api = SceneObject::Create("YoutubeTab")->Add<YoutubeAPIManager>(); }

    // Which of the two handlers ran, and with what. Two flags rather than one, because a search
    // that times out has run neither when its notice appears.
    struct Page {
        bool called = false;
        bool refused = false;
        std::string nextPageToken;
        std::vector<YoutubeData> items;
    };

    // Asks for up to 15 trending videos and runs frames until either handler has answered. An
    // answer that doesn't come fails the test here, not only in the caller's checks.
    Page Trending(std::string region, std::string pageToken) {
        Page page;
        api->TrendingVideos(
            std::move(region), 15, std::move(pageToken),
            [&](const std::string& next, std::vector<YoutubeData> items) {
                page = {true, false, next, std::move(items)};
            },
            [&] { page.refused = true; });
        EXPECT_TRUE(FramesUntil([&] { return page.called || page.refused; }));
        return page;
    }

    // Searches in category 10 for up to 48 videos with no order or safe-search filter chosen. The
    // search takes two requests, ids and then details, but the handler is called with the details
    // already filled in.
    Page SearchMusic(std::string keyword, std::string pageToken = {}) {
        Page page;
        api->SearchByCategory(
            std::move(keyword), "10", 48, std::move(pageToken), YoutubeSearchOrderFilter::none,
            YoutubeSafeSearchFilter::none,
            [&](const std::string& next, std::vector<YoutubeData> items) {
                page = {true, false, next, std::move(items)};
            },
            [&] { page.refused = true; });
        // A notice also ends the wait: on a time-out neither handler runs until the notice is
        // answered, so waiting for the flags alone would not finish in time.
        FramesUntil([&] { return page.called || page.refused || !notices.empty(); });
        return page;
    }

    Ref<YoutubeAPIManager> api;
};

TEST_F(YoutubeApi, TrendingOfARegionIsReadIntoRecordsWithTheNextPageToken) {
    server.Serve("/api/youtube/v3/videos", TrendingPage);

    Page page = Trending("VN", {});

    ASSERT_TRUE(page.called);
    EXPECT_EQ(page.nextPageToken, "CA8QAA");
    ASSERT_EQ(page.items.size(), 2u);
    const YoutubeData& first = page.items[0];
    EXPECT_EQ(first.id, "vid-One_1");
    // Parts are optional, so they are asserted before the lines below reach through them.
    ASSERT_TRUE(first.snippet && first.snippet->thumbnails && first.snippet->thumbnails->mediumThumbnail);
    EXPECT_EQ(first.snippet->title, "First Song");
    EXPECT_EQ(first.snippet->channelTitle, "Band One");
    // The tag 7 is a number in the page and is read as the text "7", just as the width 320 below
    // becomes "320".
    EXPECT_EQ(first.snippet->tags, (std::vector<std::string>{"pop", "7"}));
    EXPECT_EQ(first.snippet->thumbnails->mediumThumbnail->url, "https://img.test/1/mq.jpg");
    EXPECT_EQ(first.snippet->thumbnails->mediumThumbnail->width, "320");
    // The page has no high thumbnail, yet its record exists and can be read. This differs from
    // whole parts such as contentDetails, which are absent when the answer lacks them.
    EXPECT_EQ(first.snippet->thumbnails->highThumbnail->url, "");
    ASSERT_TRUE(first.contentDetails && first.statistics);
    EXPECT_EQ(first.contentDetails->duration, "PT3M45S");
    // Derived from the contentRating inside contentDetails, where ytRating is "ytAgeRestricted".
    EXPECT_TRUE(first.contentDetails->ageRestrict);
    EXPECT_EQ(first.statistics->viewCount, "1234567");
    // A video without parts has none, which is not the same as empty ones.
    EXPECT_FALSE(page.items[1].contentDetails);
    EXPECT_FALSE(page.items[1].statistics);

    // Comparing the whole list also proves that a single request was sent. The category is added
    // by the component, as Trending passes none, and pageToken stays in the address even for the
    // first page.
    EXPECT_EQ(server.Asked(),
              std::vector<std::string>{"/api/youtube/v3/videos?part=snippet,contentDetails,statistics,id"
                                       "&videoCategoryId=10&chart=mostPopular&regionCode=VN&pageToken="
                                       "&maxResults=15&key=" +
                                       std::string(Key)});
}

TEST_F(YoutubeApi, ARefusedFirstPageCallsTheErrorHandlerAndALaterOneComesBackWithItsOwnToken) {
    struct Case {
        const char* name;
        Answer answer;
    };
    // Failure is recognised by the body as well as by the status: two of these answers come with
    // 200, one cut off in the middle and one well formed but without items.
    const Case cases[] = {
        {"error object", {403, R"({"error": {"code": 403, "message": "quota"}})"}},
        {"malformed", {200, R"({"items": [ {"id": )"}},
        {"neither error nor items", {200, R"({"kind": "x"})"}},
        {"server failure", {500, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both requests of a round get the same answer, so the page token alone decides between
        // the error handler and an empty page that hands "PAGE2" back.
        server.Set("/api/youtube/v3/videos", c.answer);
        Page first = Trending("US", {});
        EXPECT_TRUE(first.refused);
        EXPECT_FALSE(first.called);
        Page later = Trending("US", "PAGE2");
        EXPECT_FALSE(later.refused);
        EXPECT_TRUE(later.called);
        EXPECT_EQ(later.nextPageToken, "PAGE2");
        EXPECT_TRUE(later.items.empty());
    }
    EXPECT_FALSE(KeyLogged());
}

TEST_F(YoutubeApi, ASearchAsksForTheIdsOfACategoryThenTheirDetails) {
    // The second item has no videoId and must be left out of the details request. "b/2" shows that
    // an id is escaped.
    server.Serve("/api/youtube/v3/search/", R"({"nextPageToken": "NEXT",
        "items": [{"id": {"videoId": "a1"}}, {"id": {"kind": "channel"}}, {"id": {"videoId": "b/2"}},
                  {"id": {"videoId": "c3"}}]})");
    // The details leave out a video that went meanwhile: no empty row is made for it.
    server.Serve("/api/youtube/v3/videos", R"({"items": [
        {"id": "a1", "snippet": {"title": "A"}}, {"id": "b/2", "snippet": {"title": "B"}}]})");

    Page page = SearchMusic("love song");

    ASSERT_TRUE(page.called);
    EXPECT_EQ(page.nextPageToken, "NEXT");
    ASSERT_EQ(page.items.size(), 2u);
    EXPECT_EQ(page.items[1].snippet->title, "B");
    // The component keeps the same results that it gives to the handler.
    EXPECT_EQ(api->searchResults.size(), 2u);
    auto asked = server.Asked();
    ASSERT_EQ(asked.size(), 2u);
    // Although the order filter is none, this search asks for order=viewCount. The region is
    // likewise filled in by the component.
    EXPECT_EQ(asked[0],
              "/api/youtube/v3/search/?regionCode=US&order=viewCount&q=love%20song&videoCategoryId=10"
              "&maxResults=48&pageToken=&type=video&part=id&key=" +
                  std::string(Key) + "&safeSearch=none");
    // The ids of one search go into one request: each is escaped, so b/2 becomes b%2F2, while the
    // commas between them stay plain. c3 is asked for too, though no details come back for it.
    EXPECT_EQ(asked[1],
              "/api/youtube/v3/videos?id=a1,b%2F2,c3&part=snippet,id,contentDetails,statistics&key=" +
                  std::string(Key));
}

TEST_F(YoutubeApi, ASearchThatFindsNothingEndsWithNoTokenAndNoDetailsRequest) {
    // The answer offers a token although it has no items; the token must be dropped, or a caller
    // would go on to ask for a further page.
    server.Serve("/api/youtube/v3/search/", R"({"nextPageToken": "X", "items": []})");

    Page page = SearchMusic("nothing");

    EXPECT_TRUE(page.called);
    EXPECT_EQ(page.nextPageToken, "");
    EXPECT_TRUE(page.items.empty());
    EXPECT_EQ(server.Hits(), 1u);
}

TEST_F(YoutubeApi, ASearchFailureOtherThanATimeOutCallsTheErrorHandler) {
    for (const char* body : {"not json", R"({"error": {"code": 400}})"}) {
        SCOPED_TRACE(body);
        server.Set("/api/youtube/v3/search/", {400, body});
        EXPECT_TRUE(SearchMusic("x").refused);
    }
    // From here the search itself succeeds and its details answer is unreadable, so the second
    // request's failure must reach the same handler.
    server.Serve("/api/youtube/v3/search/", R"({"items": [{"id": {"videoId": "a1"}}]})");
    server.Serve("/api/youtube/v3/videos", "<html>");
    EXPECT_TRUE(SearchMusic("x").refused);
    EXPECT_TRUE(notices.empty());
}

TEST_F(YoutubeApi, ASearchThatTimesOutHidesTheLoadingAndTheNoticeLeadsToTheErrorHandler) {
    // Shortened so that the held answer below outlasts it and the test ends quickly.
    api->timeOut = 200ms;
    server.Set("/api/youtube/v3/search/", {.body = "{}", .hold = true});

    Page page = SearchMusic("slow");

    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].title, "error");
    EXPECT_EQ(notices[0].content, "Please enabale internet / wifi - 3G - 4G to search");
    EXPECT_EQ(loadingHidden, 1);
    EXPECT_FALSE(page.refused);
    notices[0].onOk();
    EXPECT_TRUE(page.refused);
    // The engine logs the address of a request that timed out, but not the key in it.
    EXPECT_FALSE(KeyLogged());
    // The answer is held until the checks are done, so it can't arrive in time and turn the
    // time-out into a success.
    server.Release();
}

TEST_F(YoutubeApi, DetailsOfOneVideoById) {
    // The id has a space to show the escaping, and viewCount is a number here, where the trending
    // page has it as text; both end up as text.
    server.Serve("/api/youtube/v3/videos", R"({"items": [{"id": "a b", "statistics": {"viewCount": 5}}]})");
    std::optional<YoutubeData> got;
    api->GetVideoData("a b", [&](const YoutubeData& data) { got = data; });
    ASSERT_TRUE(FramesUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got->id, "a b");
    EXPECT_EQ(got->statistics->viewCount, "5");
    EXPECT_EQ(
        server.Asked().at(0),
        "/api/youtube/v3/videos?id=a%20b&part=snippet,id,contentDetails,statistics&key=" + std::string(Key));
}

TEST_F(YoutubeApi, TheFurtherOperationsAskTheirPathsAndFillTheirFields) {
    // The path without the closing slash serves GetChannelVideos, the one with it serves the three
    // other searches. They are separate answers, so a call to the wrong path would show.
    server.Serve("/api/youtube/v3/search",
                 R"({"items": [{"id": {"videoId": "c1"}, "snippet": {"title": "C"}}]})");
    server.Serve("/api/youtube/v3/search/",
                 R"({"items": [{"id": {"videoId": "s1", "channelId": "UC9"}, "snippet": {"title": "S",
                     "description": "about", "thumbnails": {"default": {"url": "https://img.test/ch.jpg"}}}}]})");
    server.Serve("/api/youtube/v3/commentThreads/", R"({"items": [
        {"snippet": {"topLevelComment": {"snippet": {"authorDisplayName": "Ann", "textOriginal": "nice",
            "authorChannelId": {"value": "UCann"}, "canRate": true, "likeCount": 4}}}},
        {"snippet": {"topLevelComment": {"snippet": {"authorChannelId": "UCbob", "likeCount": "many"}}}}]})");
    server.Serve("/api/youtube/v3/playlistItems/",
                 R"({"items": [{"contentDetails": {"videoId": "p1"}, "snippet": {"title": "P"}}]})");

    int answered = 0;
    // Takes arguments of any kind and number, so one counter can stand in for the handlers of all
    // these operations.
    auto count = [&](auto&&...) { ++answered; };
    const std::string key = "&key=" + std::string(Key);
    struct Case {
        std::function<void()> call;
        std::string target;
    };
    // The order counts: the loop below checks the channels at index 2, which is SearchForChannels.
    const Case cases[] = {
        {[&] { api->GetChannelVideos("UC 1", 5, count); },
         "/api/youtube/v3/search?order=date&type=video&part=snippet&channelId=UC%201&maxResults=5" + key},
        {[&] {
             api->Search("a b", 7, YoutubeSearchOrderFilter::rating, YoutubeSafeSearchFilter::strict,
                         "videoDuration=short", count);
         },
         "/api/youtube/v3/search/?q=a%20b&type=video&maxResults=7&part=snippet,id" + key +
             "&order=rating&safeSearch=strict&videoDuration=short"},
        {[&] {
             // Here an order filter of none leaves the order parameter out, unlike in
             // SearchByCategory.
             api->SearchForChannels("band", 3, YoutubeSearchOrderFilter::none,
                                    YoutubeSafeSearchFilter::moderate, count);
         },
         "/api/youtube/v3/search/?q=band&type=channel&maxResults=3&part=snippet,id" + key +
             "&safeSearch=moderate"},
        {[&] {
             // Latitude and longitude are joined by an escaped comma, and the radius of 10 is sent
             // as 10mi.
             api->SearchByLocation("x", 4, 10, 37.5f, -122.25f, YoutubeSearchOrderFilter::date,
                                   YoutubeSafeSearchFilter::none, "", count);
         },
         "/api/youtube/v3/search/?type=video&q=x&location=37.5%2C-122.25&locationRadius=10mi"
         "&part=snippet,id&maxResults=4" +
             key + "&order=date&safeSearch=none"},
        {[&] { api->GetComments("v1", count); },
         "/api/youtube/v3/commentThreads/?videoId=v1&part=snippet%2Creplies" + key},
        {[&] { api->GetPlaylistItems("PL1", 9, count); },
         "/api/youtube/v3/playlistItems/?playlistId=PL1&maxResults=9&part=snippet%2CcontentDetails" + key},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].target);
        cases[i].call();
        // Calls run one at a time: with i = 2 the count must reach 3 before the next starts, so
        // the last target asked belongs to this case.
        ASSERT_TRUE(FramesUntil([&] { return answered == int(i) + 1; }));
        EXPECT_EQ(server.Asked().back(), cases[i].target);
        if (i == 2) {
            ASSERT_EQ(api->channels.size(), 1u);
            EXPECT_EQ(api->channels[0].id, "UC9");
            EXPECT_EQ(api->channels[0].thumbnail, "https://img.test/ch.jpg");
        }
    }
    // Several searches have run by now, yet one result is left: they don't pile up.
    ASSERT_EQ(api->searchResults.size(), 1u);
    EXPECT_EQ(api->searchResults[0].id, "s1");
    ASSERT_EQ(api->comments.size(), 2u);
    EXPECT_EQ(api->comments[0].authorDisplayName, "Ann");
    EXPECT_EQ(api->comments[0].authorChannelId, "UCann");
    EXPECT_TRUE(api->comments[0].canRate);
    EXPECT_EQ(api->comments[0].likeCount, 4);
    // A channel id sent as a plain text, and a count that is no number.
    EXPECT_EQ(api->comments[1].authorChannelId, "UCbob");
    EXPECT_EQ(api->comments[1].likeCount, 0);
    ASSERT_EQ(api->playslistItems.size(), 1u);
    EXPECT_EQ(api->playslistItems[0].videoId, "p1");
    EXPECT_EQ(api->playslistItems[0].snippet->title, "P");
    EXPECT_FALSE(KeyLogged());
}

TEST_F(YoutubeApi, WithoutTheAddressOrTheKeyNothingIsSent) {
    for (const char* setting : {"VIDEO_API_URL", "VIDEO_API_KEY"}) {
        SCOPED_TRACE(setting);
        Settings::Current().Set(setting, "");
        EXPECT_TRUE(Trending("US", {}).refused);
        EXPECT_TRUE(SearchMusic("x").refused);
        // Both settings are put back after each round, so the second round lacks the key alone and
        // not the address too.
        Settings::Current().Set("VIDEO_API_URL", server.Url("/api"));
        Settings::Current().Set("VIDEO_API_KEY", Key);
    }
    EXPECT_EQ(server.Hits(), 0u);
}

TEST_F(YoutubeApi, RequestsEndWithTheComponent) {
    // Holding the answer keeps the request open while the component is destroyed.
    server.Set("/api/youtube/v3/videos", {.body = TrendingPage, .hold = true});
    bool heard = false;
    api->TrendingVideos(
        "US", 15, {}, [&](auto&&...) { heard = true; }, [&] { heard = true; });
    api->Object().Destroy();
    // Let go only after the destruction, so that the answer comes when its component is gone. The
    // 30 frames below give a late handler time to show itself.
    server.Release();
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FALSE(heard);
}

}  // namespace
}  // namespace Quenvar::Music
