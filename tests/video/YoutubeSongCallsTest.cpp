/*
 * Checks the song calls against the test server: how suggestion replies are parsed, what a typed
 * query looks like on the wire, and which count requests go out. The calls finish over later
 * frames, so the tests pump frames before they look at the callback's result or at the server's
 * list of requests.
 */
#include "video/YoutubeSongCalls.h"

#include <gtest/gtest.h>

#include "video/VideoSiteFixture.h"

namespace Quenvar::Music {
namespace {

using Strings = std::vector<std::string>;

TEST(Suggestions, AreReadFromTheServicesWrappedArray) {
    struct Case {
        const char* reply;
        Strings suggestions;
    };
    // Entries that don't start with a string are skipped one by one: [7] is dropped, while
    // ["text"] counts though it has no second element.
    const Case cases[] = {
        {R"(window.suggests.cb(["love",[["love song",0,[512]],["love story",0]],{"k":1}]))",
         {"love song", "love story"}},
        {R"(["love",[["bare array",0]]])", {"bare array"}},
        {R"(window.suggests.cb(["love",[]]))", {}},
        {R"(window.suggests.cb(["love",[[7],["text"]]]))", {"text"}},
        {"short", {}},
        {R"(window.suggests.cb({"not": "an array"}))", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(YoutubeSongCalls::ParseSuggestions(c.reply), c.suggestions) << c.reply;
}

class SongCalls : public VideoSiteTest {};

TEST_F(SongCalls, SuggestionsAreAskedForTheTypedText) {
    server.Serve("/suggest/complete/search", R"(window.suggests.cb(["a b",[["a b c",0]]]))");
    std::optional<Strings> got;
    Routines::Start(Owner::Forever(),
                    YoutubeSongCalls::GetPresentQuery("a b&c", [&](const Strings& s) { got = s; }));
    ASSERT_TRUE(FramesUntil([&] { return got.has_value(); }));
    EXPECT_EQ(*got, Strings{"a b c"});
    // The typed "&" must become %26, or it would start a new query parameter.
    EXPECT_EQ(server.Asked().at(0), "/suggest/complete/search?client=youtube&q=a%20b%26c");

    Settings::Current().Set("SUGGEST_URL", "");
    got.reset();
    Routines::Start(Owner::Forever(),
                    YoutubeSongCalls::GetPresentQuery("x", [&](const Strings& s) { got = s; }));
    ASSERT_TRUE(FramesUntil([&] { return got.has_value(); }));
    EXPECT_TRUE(got->empty());
    EXPECT_EQ(server.Hits(), 1u);
}

TEST_F(SongCalls, CountsGoToTheCatalogueHostAndAnUploadNeedsItsLevelFile) {
    YoutubeSongCalls::MakeYoutubeCount("v/1");
    YoutubeSongCalls::PlayYoutubeCount("v2");
    YoutubeSongCalls::UploadYoutubeLevel("T", "A", "th", 1000, "1K", "nolevel", 5);
    EXPECT_TRUE(FramesUntil([&] { return server.Hits() == 2; }));
    // Two requests are expected from three calls. These frames give an unwanted third time to show
    // up, and the sort makes the check independent of arrival order.
    for (int i = 0; i < 10; ++i) Frame();
    auto asked = server.Asked();
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (Strings{"/web/api/musics/v%2F1/make_realtime", "/web/api/musics/v2/play_realtime"}));
}

}  // namespace
}  // namespace Quenvar::Music
