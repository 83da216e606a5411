/*
 * Checks how songs, covers, thumbnails and the audio of video songs reach the game from packages,
 * device files and a server run by the test itself. Package songs open over a frame, while device
 * clips and downloads come from other threads, so those tests run frames until the expected number
 * of answers has arrived. The tests turn each answer into a short word or a picture width, which
 * keeps "called with nothing" apart from "not called". Pictures are made in different sizes for
 * the same reason: the width alone tells which one was delivered.
 */
#include "core/services/ServicesFixture.h"
#include "engine/audio/TestTones.h"
#include "engine/net/Http.h"

namespace Quenvar::Music {
namespace {

using SongLoading = ServicesFixture;

TEST_F(SongLoading, ASongPackageGivesWhatItHoldsAFrameLater) {
    std::string ogg = Read(TestTones::Get().Ogg());
    WritePackage(BuiltIn() / "levels/1", {{"1.ogg", ogg}, {"1.json", R"({"notes":[]})"}});
    WritePackage(BuiltIn() / "levels/2", {{"2.ogg", ogg}});
    Write(BuiltIn() / "levels/3", "not a zip");
    struct Case {
        std::string path;
        const char* outcome;
    };
    // A package that is there always ends in the success callback, even when it lacks its level
    // file or is no package at all; the missing parts come as empty values. Only an absent package
    // ends in the failure callback.
    const Case cases[] = {{"levels/1", "clip+level"},
                          {"levels/2", "clip+none"},
                          {"levels/3", "none+none"},
                          {"levels/4", "failed"}};
    for (const Case& test : cases) {
        std::string outcome = "nothing";
        resources.GetGamePlayResourceAsync(
            Owner::Forever(), test.path, {},
            [&](std::optional<AudioClip> clip, std::optional<TextAsset> level) {
                outcome = std::string(clip ? "clip" : "none") + "+" + (level ? "level" : "none");
                if (level) {
                    EXPECT_EQ(level->text(), R"({"notes":[]})");
                }
            },
            [&] { outcome = "failed"; });
        // The absent package is left out here, so this test does not fix whether its failure comes
        // inside the call or a frame later.
        if (test.path != "levels/4") {
            EXPECT_EQ(outcome, "nothing") << test.path << " opens over a frame";
        }
        Frames(1);
        EXPECT_EQ(outcome, test.outcome) << test.path;
    }
}

TEST_F(SongLoading, ADeviceSongWithoutItsLevelFileStillGivesItsClip) {
    std::filesystem::copy_file(TestTones::Get().Mp3(), storage / "song.mp3");
    Write(storage / "AutoLevel/5.json", "{}");
    std::vector<std::string> outcomes;
    // The text takes its name from the file without folder or extension, so AutoLevel/5.json shows
    // up as "5".
    for (std::string level : {"AutoLevel/5.json", "AutoLevel/missing.json"})
        resources.GetExternalGamePlayResourceAsync(
            Owner::Forever(), (storage / "song.mp3").string(), (storage / level).string(),
            [&](std::optional<AudioClip> clip, std::optional<TextAsset> text) {
                outcomes.push_back(std::string(clip ? "clip" : "none") + "+" + (text ? text->name : "none"));
            });
    // Each clip is read on a thread of its own, so the two may finish in either order.
    FramesUntil([&] { return outcomes.size() == 2; });
    EXPECT_THAT(outcomes, testing::UnorderedElementsAre("clip+5", "clip+none"));
}

TEST_F(SongLoading, ACoverComesFromThePackageNamedBeforeItsFirstDot) {
    WritePackage(BuiltIn() / "images/songs/abc", {{"Abc.Song.png", Png(4)}});
    WritePackage(BuiltIn() / "images/albums/rock", {{"Rock_banner.png", Png(6)}});
    struct Case {
        std::string path;
        int type;
        int width;
    };
    // The package name is in lower case while the entry inside keeps the full name: Abc.Song.png
    // is looked up in the package abc. For type 3 the _banner part goes as well, so
    // Rock_banner.png leads to the package rock.
    const Case cases[] = {{"images/songs/Abc.Song.png", 1, 4},
                          {"images/albums/Rock_banner.png", 3, 6},
                          {"images/songs/Missing.png", 1, 0}};
    for (const Case& test : cases) {
        // Width 0 means the callback was not called and -1 that it came without a sprite. The
        // missing cover expects 0, so a caller hears nothing about it.
        int width = 0;
        resources.GetSongAvatarByPath(test.path, test.type, [&](std::optional<Sprite> sprite) {
            width = sprite ? sprite->texture.Width() : -1;
        });
        EXPECT_EQ(width, test.width) << test.path;
    }
    // With the packages gone, the picture can only come from memory.
    std::filesystem::remove_all(BuiltIn() / "images");
    int cached = 0;
    resources.GetSongAvatarByPath("images/songs/Abc.Song.png", 1,
                                  [&](auto sprite) { cached = sprite->texture.Width(); });
    EXPECT_EQ(cached, 4) << "kept after the first load";
}

/// Thumbnails: the placeholder is 2 pixels wide, every picture wider.
class Thumbnails : public ServicesFixture {
protected:
    LoopbackServer server;
    Thumbnails() { Write(Resources() / "Sprites/Menu/Youtube_Song.png", Png(2)); }

    /// The widths `finish` got, in order; 0 for none.
    std::vector<int> Request(const std::string& url) {
        // Answers may come long after this method has returned, so the callback holds its own
        // share of the list. The returned copy has only the widths that came inside the call;
        // later ones are read through `pending`.
        auto widths = std::make_shared<std::vector<int>>();
        resources.GetYoutubeThumbnailsImg(Owner::Forever(), url, [widths](std::optional<Sprite> sprite) {
            widths->push_back(sprite ? sprite->texture.Width() : 0);
        });
        pending.push_back(widths);
        return *widths;
    }
    std::vector<std::shared_ptr<std::vector<int>>> pending;
};

TEST_F(Thumbnails, ADownloadShowsThePlaceholderFirstAndIsKept) {
    // The served bytes are a PNG although the address ends in .jpg, so the picture is recognised
    // by its content.
    server.Serve("/hq.jpg", Png(8));
    server.Serve("/damaged.jpg", "not a picture");
    EXPECT_EQ(Request(server.Url("/hq.jpg")), std::vector<int>{2});
    FramesUntil([&] { return pending.back()->size() == 2; });
    EXPECT_EQ(*pending.back(), (std::vector<int>{2, 8}));
    EXPECT_EQ(Request(server.Url("/hq.jpg")), std::vector<int>{8}) << "the second comes from the cache";

    // A damaged picture gives the placeholder again; a failed download leaves it and says no more.
    Request(server.Url("/damaged.jpg"));
    FramesUntil([&] { return pending.back()->size() == 2; });
    EXPECT_EQ(*pending.back(), (std::vector<int>{2, 2}));
    Request(server.Url("/missing.jpg"));
    // A failed download makes no second call to wait for, so the test waits until no request is
    // pending and then gives the loader one more frame to react.
    FramesUntil([&] { return Http::Current().Pending() == 0; });
    Frames(1);
    EXPECT_EQ(*pending.back(), std::vector<int>{2});
    EXPECT_FALSE(resources.HasThumbnail(server.Url("/missing.jpg")));
}

TEST_F(Thumbnails, TheTwentyFirstEvictsTheEarliestAndOnlyTheStorageFolderIsRead) {
    // Local files are read inside the call, so the placeholder and the picture arrive together as
    // {2, 4}. The cache holds twenty: storing number 20, the twenty-first, pushes out number 0.
    for (int i = 0; i < 21; ++i) {
        auto file = storage / fmt::format("thumbs/{}.png", i);
        Write(file, Png(4));
        EXPECT_EQ(Request(file.string()), (std::vector<int>{2, 4})) << i;
    }
    EXPECT_FALSE(resources.HasThumbnail((storage / "thumbs/0.png").string()));
    // Number 1 is asked for before number 0, because loading 0 again makes twenty-one once more
    // and can push out another.
    EXPECT_EQ(Request((storage / "thumbs/1.png").string()), std::vector<int>{4});
    EXPECT_EQ(Request((storage / "thumbs/0.png").string()), (std::vector<int>{2, 4}));

    TempDir elsewhere;
    // This is a picture that would load, so the refusal below is due to its folder and not to a
    // missing or damaged file. A refused address gives the placeholder and then an empty result,
    // {2, 0}, and nothing is stored.
    Write(elsewhere / "secret.png", Png(4));
    for (std::string url : {(elsewhere / "secret.png").string(), (storage / "../secret.png").string(),
                            std::string("ftp://127.0.0.1/secret.png")}) {
        EXPECT_EQ(Request(url), (std::vector<int>{2, 0})) << url;
        EXPECT_FALSE(resources.HasThumbnail(url));
    }
    EXPECT_TRUE(server.Asked().empty());
}

TEST_F(SongLoading, AVideoSongsAudioComesFromTheAudioServerByItsEscapedId) {
    LoopbackServer server;
    Settings::Current().Set("API_URL", server.Url("/"));
    server.Serve("/file-youtube/dQw4w9WgXcQ", Read(TestTones::Get().Mp3()));
    std::map<std::string, std::string> outcomes;
    // Each id goes into the address as a single path segment. Slashes and spaces are escaped, and
    // an id that is only ".." has its dots escaped too, since a bare ".." would mean the folder
    // above. The empty id is answered without a request, so four answers stand against three
    // requests.
    for (std::string id : {"dQw4w9WgXcQ", "a b/../c", "..", ""})
        resources.GetResourceMp3(Owner::Forever(), id, [&outcomes, id](std::optional<AudioClip> clip) {
            outcomes[id] = clip ? "clip" : "none";
        });
    FramesUntil([&] { return outcomes.size() == 4; });
    EXPECT_EQ(outcomes, (std::map<std::string, std::string>{
                            {"dQw4w9WgXcQ", "clip"}, {"a b/../c", "none"}, {"..", "none"}, {"", "none"}}));
    auto asked = server.Asked();
    // The requests may reach the server in any order, so they are sorted before they are compared.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"/file-youtube/%2E%2E", "/file-youtube/a%20b%2F..%2Fc",
                                               "/file-youtube/dQw4w9WgXcQ"}));

    // This local hides the fixture's `saved` settings within the test; the destructor still
    // restores those, API_URL included.
    std::string saved = "nothing";
    // The test does not create the MyYoutube folder, so the download has to. The callback gets the
    // path of the stored file, whose bytes must equal those that were served.
    resources.GetResourceDownloadMp3(Owner::Forever(), "dQw4w9WgXcQ", (storage / "MyYoutube/a.mp3").string(),
                                     [&](const std::string& path) { saved = path; });
    FramesUntil([&] { return saved != "nothing"; });
    EXPECT_EQ(saved, (storage / "MyYoutube/a.mp3").string());
    EXPECT_EQ(Read(storage / "MyYoutube/a.mp3"), Read(TestTones::Get().Mp3()));
}

}  // namespace
}  // namespace Quenvar::Music
