/*
 * Drives the video component against a local web server and checks what it reads from site pages:
 * trending lists, searches, stream lists, captions and thumbnails. A test first registers replies
 * by path, then calls the component and runs engine frames until the callback or the server's
 * record shows that the work is over. It then compares the parsed result with the requests the
 * server saw and the files left in the storage folder. Since replies arrive only while frames run,
 * a check placed before the wait would see nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/Time.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "video/StreamManifest.h"
#include "video/TrendingPage.h"
#include "video/Vantrel.h"
#include "video/VideoSiteFixture.h"

namespace Quenvar::Music::Vantrel {
namespace {

using Data::StaticData;

class PageReading : public VideoSiteTest {
protected:
    // The component is added to a scene object rather than created alone, so the tests reach it
    // the way the engine holds it.
    PageReading() { vantrel = SceneObject::Create("Background")->Add<Vantrel>(); }

    // `called` tells a page that came back empty from one that never came back, which is how an
    // unreadable reply ends.
    struct Page {
        bool called = false;
        std::vector<VideoEntry> videos;
        std::string continuation;
    };

    /// Asks for a page and runs frames until the answer has come back, however slow the machine, and a few
    /// more for a callback that follows it.
    Page Trending(std::string token) {
        Page page;
        // The hit count is taken before the call because no request is pending before the first
        // one leaves either; only a new hit together with nothing pending means that the exchange
        // is over.
        std::size_t before = server.Hits();
        vantrel->GetTrendingVideos(std::move(token), [&](std::vector<VideoEntry> videos, std::string next) {
            page = {true, std::move(videos), std::move(next)};
        });
        FramesUntil([&] {
            return page.called || (server.Hits() > before && ::Quenvar::Http::Current().Pending() == 0);
        });
        // Bounded, because a reply that cannot be read never triggers the callback and waiting for
        // it would not end.
        for (int i = 0; i < 10 && !page.called; ++i) Frame();
        return page;
    }

    // Holds nothing when no log has been written, which the unreadable pages rely on.
    std::optional<std::string> LogText() const { return Files::Read(StorageDir() / "LogTrending.txt"); }

    Ref<Vantrel> vantrel;
};

// An empty token loads the trending page itself, while a continuation token goes to the browse
// service. The two fixtures sit at different paths, so mixing up the two routes would give the
// wrong videos.
TEST_F(PageReading, TheFallbackReadsTheTrendingPageThenAsksTheBrowseServiceForTheNext) {
    server.Serve("/site/feed/trending", TrendingPageFixture);
    server.Serve("/site/youtubei/v1/browse", TrendingNextPageFixture);

    Page first = Trending({});

    ASSERT_TRUE(first.called);
    // Replies are found by path alone, so the query has to be checked here, still percent-encoded
    // as it was sent.
    EXPECT_EQ(server.Asked().at(0), "/site/feed/trending?bp=4gINGgt5dG1hX2NoYXJ0cw%3D%3D");
    ASSERT_EQ(first.videos.size(), 2u);
    const VideoEntry& one = first.videos[0];
    EXPECT_EQ(one.id, "tr-One_1");
    EXPECT_EQ(one.title, "Song One");
    EXPECT_EQ(one.author, "Band One");
    EXPECT_EQ(one.channelId, "UC-one");
    // The braces lie inside a JSON string: a scan for the end of the page's data that counted them
    // would cut it short or run past it.
    EXPECT_EQ(one.description, "a } tricky { text");
    // 225'000 ms is 3 min 45 s; the second video's 3'723'000 ms is 1 h 2 min 3 s, which covers a
    // duration with hours.
    EXPECT_EQ(one.durationMilliseconds, 225'000);
    EXPECT_EQ(one.viewCount, 1'234'567);
    // The picture that named a local file is gone; the scheme-relative one is a web address.
    ASSERT_EQ(one.thumbnails.size(), 3u);
    EXPECT_EQ(one.StandardResUrl(), "https://img.test/one/sd.jpg");
    EXPECT_EQ(first.videos[1].author, "Band Two");
    EXPECT_EQ(first.videos[1].durationMilliseconds, 3'723'000);
    EXPECT_EQ(first.videos[1].viewCount, 987);
    EXPECT_EQ(first.continuation, "CONT-1");
    auto log = LogText();
    ASSERT_TRUE(log);
    EXPECT_NE(log->find("tr-One_1"), log->npos);

    Page next = Trending("CONT-1");

    ASSERT_TRUE(next.called);
    ASSERT_EQ(next.videos.size(), 1u);
    EXPECT_EQ(next.videos[0].durationMilliseconds, 61'000);
    // An empty continuation means that there is no further page to ask for.
    EXPECT_EQ(next.continuation, "");
    Seen browse = server.Requests().back();
    EXPECT_EQ(browse.method, "POST");
    EXPECT_EQ(browse.target, "/site/youtubei/v1/browse?key=" + std::string(Key));
    EXPECT_EQ(browse.contentType, "application/json; charset=utf-8");
    // Indexing this non-const value yields null for an absent field, so a missing part of the
    // request shows up as a failed comparison rather than an exception.
    auto body = nlohmann::json::parse(browse.body);
    EXPECT_EQ(body["context"]["client"]["clientName"], "WEB");
    EXPECT_EQ(body["context"]["client"]["clientVersion"], "2.20201220.08.00");
    EXPECT_EQ(body["context"]["user"]["lockedSafetyMode"], false);
    EXPECT_EQ(body["continuation"], "CONT-1");
    // The log holds the last reply alone.
    log = LogText();
    ASSERT_TRUE(log);
    // The first page's video must be gone, which shows that the file is replaced and not appended
    // to.
    EXPECT_EQ(log->find("tr-One_1"), log->npos);
    EXPECT_NE(log->find("tr-Three"), log->npos);
}

TEST_F(PageReading, TheKeptReplyHoldsNoKeyEvenWhenTheReplyEchoesTheAddress) {
    // Starts from a readable reply and plants the key in it three times: within an address, alone,
    // and straight after a percent-encoded quote. The masking must work wherever the key stands in
    // the text.
    auto echoing = nlohmann::json::parse(TrendingNextPageFixture);
    echoing["responseContext"] = {{"url", server.Url("/site/youtubei/v1/browse?key=") + Key},
                                  {"keys", {Key, std::string("%22") + Key}}};
    server.Serve("/site/youtubei/v1/browse", echoing.dump());

    ASSERT_TRUE(Trending("CONT-1").called);
    auto log = LogText();
    ASSERT_TRUE(log);
    EXPECT_EQ(log->find(Key), log->npos) << *log;
    // The rest is kept as it came, and still reads.
    auto kept = nlohmann::json::parse(*log, nullptr, false);
    // Parsing without exceptions gives a discarded value on bad JSON, so masking that broke the
    // syntax would fail here.
    ASSERT_TRUE(kept.is_object());
    EXPECT_EQ(kept["responseContext"]["url"], server.Url("/site/youtubei/v1/browse?key=***"));
    // Only the key itself is masked; the "%22" touching it stays.
    EXPECT_EQ(kept["responseContext"]["keys"][1], "%22***");
    EXPECT_NE(log->find("tr-Three"), log->npos);
}

TEST_F(PageReading, AnUnreadablePageEndsWithoutACallback) {
    struct Case {
        const char* token;
        Answer answer;
    };
    // The empty tokens go through the trending page: no data, data cut off in the middle, and an
    // error status. The others go through the browse service: text that is not JSON, and valid
    // JSON that holds an error instead of videos.
    const Case cases[] = {
        {"", {200, "<html><body>no data here</body></html>"}},
        {"", {200, "<script>var pageData = {\"contents\": [</script>"}},
        {"", {404, ""}},
        {"CONT", {200, "not json"}},
        {"CONT", {200, R"({"error": {"code": 400}})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.body);
        // Both paths get the same reply, so whichever one the token leads to answers with the case
        // at hand.
        server.Set("/site/feed/trending", c.answer);
        server.Set("/site/youtubei/v1/browse", c.answer);
        EXPECT_FALSE(Trending(c.token).called);
    }
    // None of the replies may leave a log behind, the well-formed error object included.
    EXPECT_FALSE(LogText());
}

TEST_F(PageReading, WithoutTheSiteOrTheKeyNothingIsSent) {
    int failures = 0;
    auto count = [&](const std::string&) { ++failures; };
    // The key goes first while the site is still set, so the first failure comes from the key
    // alone. Clearing the site afterwards covers the trending page and the search.
    Settings::Current().Set("VIDEO_API_KEY", "");
    vantrel->youtubeClient.GetTrendingVideos("CONT", {}, count);
    Settings::Current().Set("VIDEO_SITE_URL", "");
    vantrel->youtubeClient.GetTrendingVideos({}, {}, count);
    vantrel->youtubeClient.SearchVideos("x", {}, {}, count);
    // Each of the three calls must report its failure through the callback, though no request
    // leaves, so a caller is not left waiting.
    EXPECT_TRUE(FramesUntil([&] { return failures == 3; }));
    EXPECT_EQ(server.Hits(), 0u);
}

TEST_F(PageReading, AnUnreadableSearchShowsTheMaintenanceNoticeAtMostOnceInTenSeconds) {
    server.Serve("/site/results", "<html>nothing</html>");
    auto search = [&] {
        // Waiting for the hit comes first: before the request leaves, nothing is pending and the
        // second wait would end at once.
        std::size_t before = server.Hits();
        vantrel->SearchVideos("some song", {},
                              [](auto&&...) { ADD_FAILURE() << "a broken page was listed"; });
        FramesUntil([&] { return server.Hits() > before; });
        // Until the answer has come, however loaded the machine, then a few frames for what it starts.
        FramesUntil([] { return ::Quenvar::Http::Current().Pending() == 0; });
        for (int i = 0; i < 10; ++i) Frame();
    };
    // The notice's clock starts at zero with the game.
    while (Time::Now() <= Vantrel::ErrorNoticeGap) Frame();

    // Both searches fail within the gap, so the second adds no notice.
    search();
    search();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].title, "error");
    EXPECT_EQ(notices[0].content,
              "System maintenance. \n Sorry for the inconvenience. \n Please try again tomorrow.");
    // Pressing OK is what hides the loading screen, once for the one notice.
    notices[0].onOk();
    EXPECT_EQ(loadingHidden, 1);
    EXPECT_EQ(server.Asked().at(0), "/site/results?search_query=some%20song");

    // Read after the notice appeared, so a full gap counted from here is certain to have passed
    // since then.
    double shown = Time::Now();
    while (Time::Now() <= shown + Vantrel::ErrorNoticeGap) Frame();
    search();
    EXPECT_EQ(notices.size(), 2u);
}

TEST_F(PageReading, AWatchPageListsItsWebStreamsByKind) {
    auto data = nlohmann::json::parse(R"({"playerResponse": {"streamingData": {
        "formats": [
          {"url": "https://media.test/360.mp4", "mimeType": "video/mp4; codecs=\"avc1\"", "height": 360},
          {"url": "https://media.test/720.mp4", "mimeType": "video/mp4; codecs=\"avc1\"", "height": 720},
          {"url": "https://media.test/1080.webm", "mimeType": "video/webm", "height": 1080},
          {"url": "file:///etc/passwd", "mimeType": "video/mp4", "height": 2160},
          {"signatureCipher": "s=abc", "mimeType": "video/mp4", "height": 1440}],
        "adaptiveFormats": [
          {"url": "https://media.test/a160", "mimeType": "audio/mp4; codecs=\"mp4a\"", "bitrate": 160000},
          {"url": "https://media.test/a48", "mimeType": "audio/mp4", "bitrate": 48000},
          {"url": "https://media.test/a128", "mimeType": "audio/mp4", "bitrate": 128000},
          {"url": "https://media.test/a32", "mimeType": "audio/webm", "bitrate": 32000},
          {"url": "https://media.test/v", "mimeType": "video/mp4", "bitrate": 900000, "height": 480}]}}})");

    // The `file:` address and the entry with only a `signatureCipher` must be dropped. Both are
    // mp4 and taller than 720, so keeping either would change which stream is best.
    auto manifest = StreamManifest::Read(data);

    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->muxed.size(), 3u);
    // The 1080 stream is taller but webm, so the best mp4 is 720.
    EXPECT_EQ(manifest->BestMuxedMp4()->url, "https://media.test/720.mp4");
    EXPECT_EQ(manifest->audioOnly.size(), 4u);
    // The 32000 stream is webm, so the lowest mp4 sound is 48000, not the smallest bitrate
    // overall.
    EXPECT_EQ(manifest->LowestAudioMp4()->url, "https://media.test/a48");
    EXPECT_EQ(manifest->videoOnly.size(), 1u);
    // A page without streaming data gives no manifest at all, rather than an empty one.
    EXPECT_FALSE(StreamManifest::Read(nlohmann::json::parse(R"({"videoDetails": {}})")));
}

TEST_F(PageReading, ADownloadChoosesTheSoundStreamMakesItsFolderAndFetchesNoBytes) {
    // Doubled braces are literal braces for fmt. `{1}` is used twice, so both streams share one
    // type and the webm page offers no mp4 sound to fall back on.
    auto page = [this](const char* audioType) {
        return fmt::format(R"(<script>var player = {{"streamingData": {{"adaptiveFormats": [
            {{"url": "{0}", "mimeType": "{1}", "bitrate": 128000}},
            {{"url": "{2}", "mimeType": "{1}", "bitrate": 48000}}]}}}};</script>)",
                           server.Url("/media/a128"), audioType, server.Url("/media/a48"));
    };
    // The sound files are really served, so fetching one would succeed and would appear among the
    // requests checked at the end.
    server.Serve("/media/a48", "the sound at 48 kbit/s");
    server.Serve("/media/a128", "the sound at 128 kbit/s");
    struct Case {
        Answer answer;
        const char* outcome;
        bool folderAfter;
    };
    std::filesystem::path folder = StorageDir() / "MyYoutube" / "abc";
    const Case cases[] = {
        {{200, page("audio/mp4")}, "folder", true},
        {{200, page("audio/webm")}, "error_video_stream_not_suppoted", false},
        {{200, "<html></html>"}, "error_network", false},
        {{404, "gone"}, "error_network", false},
    };
    std::vector<std::string> errorsShown;
    vantrel->OnErrorShown.Add([&](const std::string& message) { errorsShown.push_back(message); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        // Each case starts without the folder, so its presence afterwards comes from this call,
        // except where a network failure is given one to remove.
        std::filesystem::remove_all(folder);
        // A failure takes away a folder left from before.
        if (std::string(c.outcome) == "error_network") std::filesystem::create_directories(folder);
        server.Set("/site/watch", c.answer);
        std::optional<std::string> result;
        std::vector<double> progress;
        vantrel->DownloadVideoAsync(
            folder, "abc", [&](double p) { progress.push_back(p); },
            [&](const std::string& outcome) { result = outcome; });
        ASSERT_TRUE(FramesUntil([&] { return result.has_value(); }));
        // "folder" in the table marks success, for which the outcome is the path of the folder;
        // otherwise it is the error text itself.
        EXPECT_EQ(*result, c.outcome == std::string("folder") ? folder.string() : c.outcome);
        EXPECT_EQ(std::filesystem::is_directory(folder), c.folderAfter);
        if (c.folderAfter) {
            EXPECT_TRUE(std::filesystem::is_empty(folder));
        }
        // With no bytes fetched, the progress callback is never called, even on success.
        EXPECT_TRUE(progress.empty());
    }
    // Only the watch pages were asked for: no stream's bytes.
    for (const std::string& asked : server.Asked()) EXPECT_EQ(asked, "/site/watch?v=abc");
    // Three of the four cases fail, yet only two messages are shown; the outcome callback hears
    // about all of them.
    EXPECT_EQ(errorsShown.size(), 2u);
}

TEST_F(PageReading, ADownloadWithNowhereToGoOrAnIdThatIsNoNameWritesNothing) {
    server.Set("/site/watch",
               {200, fmt::format(R"(<script>var player = {{"streamingData": {{"adaptiveFormats": [
        {{"url": "{}", "mimeType": "audio/mp4", "bitrate": 48000}}]}}}};</script>)",
                                 server.Url("/media/a48"))});
    std::filesystem::path folder = StorageDir() / "MyYoutube" / "abc";
    std::filesystem::create_directories(folder);
    std::filesystem::path kept = folder / "kept.json";
    // A network failure removes the folder, as the previous test shows. A refused id reports the
    // same "error_network" but must not do so, and this file would reveal it.
    Files::ReplaceWhole(kept, "a level of abc");
    // With no folder only the stream is chosen; an id that is not a plain name is refused before any request.
    std::optional<std::string> result;
    for (auto [savePath, id, outcome] :
         {std::tuple{std::string(), "abc", ""}, std::tuple{folder.string(), "../abc", "error_network"}}) {
        // Cleared for each round, or the wait below would be satisfied by the previous outcome.
        result.reset();
        std::size_t asked = server.Asked().size();
        vantrel->DownloadVideoAsync(savePath, id, {}, [&](const std::string& text) { result = text; });
        ASSERT_TRUE(FramesUntil([&] { return result.has_value(); }));
        EXPECT_EQ(*result, outcome);
        // The empty save path still costs one request, for the watch page; "../abc" costs none.
        EXPECT_EQ(server.Asked().size(), asked + (savePath.empty() ? 1 : 0));
    }
    // The refused id left the folder it came with as it was.
    EXPECT_EQ(Files::Read(kept).value_or(""), "a level of abc");
    // Only "abc" may exist there: neither the empty path nor the refused id has made a second
    // entry.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(StorageDir() / "MyYoutube"), {}), 1);
}

TEST_F(PageReading, CaptionsAndTheMediumThumbnailComeThroughTheWatchPage) {
    // One watch page serves both halves: a single English caption track, and thumbnails 120 and
    // 320 wide of which the wider counts as the medium one.
    server.Serve("/site/watch", fmt::format(R"(<script>var player = {{"streamingData": {{}},
        "captions": {{"captionTracks": [{{"baseUrl": "{}", "languageCode": "en"}}]}},
        "videoDetails": {{"thumbnail": {{"thumbnails": [{{"url": "{}", "width": 120}},
                                                       {{"url": "{}", "width": 320}}]}}}}}};</script>)",
                                            server.Url("/media/en.vtt"), server.Url("/media/small.jpg"),
                                            server.Url("/media/medium.jpg")));
    server.Serve("/media/en.vtt", "WEBVTT\n\n00:00.000 --> 00:01.000\nhello");
    server.Serve("/media/medium.jpg", "medium picture");

    std::vector<std::optional<std::string>> tracks;
    for (const char* language : {"en", "fr"}) {
        bool done = false;
        // Captions are asked for with a whole watch address, whereas the thumbnail call below
        // takes the bare id.
        vantrel->DownloadClosedCaptions("https://site.test/watch?v=abc", language,
                                        [&](std::optional<std::string> text) {
                                            tracks.push_back(std::move(text));
                                            done = true;
                                        });
        ASSERT_TRUE(FramesUntil([&] { return done; }));
    }
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(tracks[0].value_or(""), "WEBVTT\n\n00:00.000 --> 00:01.000\nhello");
    // A language without a track still calls back, with no text, so `done` is set for "fr" as
    // well.
    EXPECT_FALSE(tracks[1]);

    // The picture is written where asked, its folder made; a file already there is kept.
    std::filesystem::path saved = StorageDir() / "thumbs" / "abc.jpg";
    for (const char* expected : {"medium picture", "medium picture"}) {
        // The file exists only from the second round on. The server then offers different bytes,
        // so finding the old ones proves that the saved file was not overwritten.
        if (std::filesystem::exists(saved)) server.Serve("/media/medium.jpg", "another picture");
        bool finished = false;
        vantrel->DownloadThumbnail("abc", saved, [&] { finished = true; });
        ASSERT_TRUE(FramesUntil([&] { return finished; }));
        EXPECT_EQ(Files::Read(saved).value_or(""), expected);
    }
    auto asked = server.Asked();
    // Two requests for two calls: the file already there prevents the write, not the download.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "/media/medium.jpg"), 2);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "/media/small.jpg"), 0);
}

}  // namespace
}  // namespace Quenvar::Music::Vantrel
