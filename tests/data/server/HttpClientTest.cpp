/*
 * Checks the HTTP layer and the content calls built on it: replies parsed into records, failures
 * turned into rejections, and failed sends kept for another try. A call returns a promise, Watch
 * copies its result into an Outcome, and Settle pumps frames until that is filled. Failed posts
 * and puts collect in Http::NotDoneCommands, which ExecuteNotDoneCommands sends again, while a
 * failed get is logged and not kept. The two base addresses point at different prefixes of one
 * server, so a request's target shows which of them was used.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/server/ContentServer.h"
#include "data/server/Http.h"
#include "data/server/ServerFixture.h"
#include "engine/io/Files.h"

namespace Quenvar::Music {
namespace {

using Data::YoutubeServerSelected;
using Data::YoutubeSongData;

/// What became of a promise; a `void` one holds true once resolved.
template <class T>
struct Outcome {
    // An optional cannot hold void, so bool takes its place there.
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    std::optional<PromiseError> error;
    bool Settled() const { return value || error; }
};

template <class T>
std::shared_ptr<Outcome<T>> Watch(Promise<T> promise) {
    // Both callbacks share ownership of the outcome, so it stays valid for them even after the
    // caller has let go of its copy.
    auto outcome = std::make_shared<Outcome<T>>();
    // The branch is chosen at compile time because the callback of a void promise takes no
    // argument.
    if constexpr (std::is_void_v<T>)
        promise.Then(Owner::Forever(), [outcome] { outcome->value = true; });
    else
        promise.Then(Owner::Forever(), [outcome](const T& value) { outcome->value = value; });
    promise.Catch(Owner::Forever(), [outcome](const PromiseError& error) { outcome->error = error; });
    return outcome;
}

class HttpClient : public ServerTest {
protected:
    HttpClient() {
        Settings::Current().Set("WEB_APP_URL", server.Url("/web"));
        Settings::Current().Set("API_URL", server.Url("/content"));
    }

    template <class T>
    std::shared_ptr<Outcome<T>> Settle(Promise<T> promise) {
        auto outcome = Watch(std::move(promise));
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value. A promise that never settles comes back with both members empty.
        EXPECT_TRUE(FramesUntil([&] { return outcome->Settled(); }));
        return outcome;
    }
};

TEST_F(HttpClient, TheCatalogueAndItsConfigurationAreReadIntoTheirRecords) {
    server.Set(
        "/web/api/musics/metadata",
        {.body = R"([{"ID":3,"vId":"dQw4w9WgXcQ","ti":"Song","ar":"Band","du":215000,"ge":["pop","latin"],
                            "mC":12,"pD":1700000000000,"o":2.0,"isHot":true,"Title":null,"extra":{"a":1}},
                           {"vId":"second"}])"});
    // A null member leaves its list empty, as the record expected below shows by naming only the
    // other two.
    server.Set("/web/api/musics/configs", {.body = R"({"hotsong":["a"],"news":["b","c"],"hard":null})"});

    auto catalogue = Settle(ContentServer::GetCatalogue());
    auto configs = Settle(ContentServer::GetCatalogueConfig());

    ASSERT_TRUE(catalogue->value) << catalogue->error->message;
    ASSERT_EQ(catalogue->value->size(), 2u);
    const YoutubeSongData& song = catalogue->value->front();
    EXPECT_EQ(song.ID, 3);
    EXPECT_EQ(song.vId, "dQw4w9WgXcQ");
    EXPECT_EQ(song.ti, "Song");
    EXPECT_EQ(song.ar, "Band");
    EXPECT_EQ(song.du, 215000);
    EXPECT_EQ(song.ge, (std::vector<std::string>{"pop", "latin"}));
    EXPECT_EQ(song.mC, 12);
    // This value does not fit in 32 bits, so the member has to be wider.
    EXPECT_EQ(song.pD, 1700000000000);
    EXPECT_EQ(song.o, 2);
    EXPECT_TRUE(song.isHot);
    EXPECT_EQ(catalogue->value->back().vId, "second");
    // A member that a row leaves out keeps its zero value. The null and the unknown member of the
    // first row are passed over without an error in the log.
    EXPECT_EQ(catalogue->value->back().ID, 0);

    ASSERT_TRUE(configs->value) << configs->error->message;
    EXPECT_EQ(*configs->value, (YoutubeServerSelected{.hotsong = {"a"}, .news = {"b", "c"}}));
    EXPECT_TRUE(Http::NotDoneCommands().empty());
    EXPECT_TRUE(Lines(Log::Level::Error).empty());
}

TEST_F(HttpClient, ACatalogueRowThatDoesNotFitIsDroppedAndLoggedOnceAndTheRestKept) {
    // Rows one to four each break one rule, counting from 0. 4294967296 is 2 to the power of 32,
    // one more than 32 bits can hold. Good rows stand at both ends, so the parser must carry on
    // past the bad ones.
    server.Set("/web/api/musics/metadata", {.body = R"([{"ID":1,"vId":"first"},
                                                        {"ID":"two","vId":"a string id"},
                                                        {"ID":3,"ge":"pop"},
                                                        {"ID":4,"o":4294967296},
                                                        "not a song",
                                                        {"ID":6,"vId":"last"}])"});
    for (int fetch = 0; fetch < 2; ++fetch) {
        auto catalogue = Settle(ContentServer::GetCatalogue());
        ASSERT_TRUE(catalogue->value) << catalogue->error->message;
        ASSERT_EQ(catalogue->value->size(), 2u);
        EXPECT_EQ(catalogue->value->front().vId, "first");
        EXPECT_EQ(catalogue->value->back().vId, "last");
    }
    // Each dropped row once, however often the catalogue is asked for.
    std::vector<std::string> dropped;
    for (const std::string& line : Lines(Log::Level::Warning))
        if (line.find("dropped") != std::string::npos) dropped.push_back(line);
    // Two fetches drop eight rows between them, but the log holds only four lines.
    ASSERT_EQ(dropped.size(), 4u);
    // The ID is quoted as the JSON had it, so the text "two" keeps its quotation marks; a row that
    // is not an object has none to show.
    EXPECT_EQ(dropped[0], "catalogue row 1 (ID \"two\") dropped: the member \"ID\" is not a whole number");
    EXPECT_EQ(dropped[1], "catalogue row 2 (ID 3) dropped: the member \"ge\" is not a list of texts");
    EXPECT_EQ(dropped[2], "catalogue row 3 (ID 4) dropped: the member \"o\" is not a number in range");
    EXPECT_EQ(dropped[3], "catalogue row 4 (ID none) dropped: a catalogue entry is not an object");
}

TEST_F(HttpClient, AFailedGetRejectsWithWhyAndIsLoggedButAnUnfitReplyIsNot) {
    // Short, so that the held reply fails soon.
    Http::SetTimeOut(200ms);
    server.Set("/web/busy", {.status = 500, .body = "System maintenance"});
    server.Set("/web/slow", {.hold = true});
    server.Set("/web/unfit", {.body = R"({"ID":3})"});
    struct Case {
        std::string path;
        std::string message;
        int code;
        std::string logged;
    };
    // An empty message means the text is not compared, and an empty logged means no error line may
    // appear. Code 0 is for a request that got no status at all. The unfit reply did arrive, so it
    // keeps its 200 and rejects only when it is read.
    const Case cases[] = {
        {"busy", "System maintenance", 500, "Http error: System maintenance"},
        {"slow", "", 0, "Http error: Network error"},
        {"unfit", "the catalogue is not a list", 200, ""},
    };
    for (const Case& test : cases) {
        // The count of two lines below is for one case, so lines from the case before must not
        // remain.
        environment.Clear();
        auto outcome = Settle(Http::Get<std::vector<YoutubeSongData>>(test.path, true));
        ASSERT_TRUE(outcome->error) << test.path;
        // A time-out is described in the transport's words.
        EXPECT_EQ(outcome->error->message.empty(), false) << test.path;
        if (!test.message.empty()) {
            EXPECT_EQ(outcome->error->message, test.message) << test.path;
        }
        EXPECT_EQ(outcome->error->code, test.code) << test.path;
        auto errors = Lines(Log::Level::Error);
        if (test.logged.empty()) {
            EXPECT_TRUE(errors.empty()) << test.path;
            continue;
        }
        ASSERT_EQ(errors.size(), 2u) << test.path;
        EXPECT_EQ(errors[0], test.logged);
        // The log names the path as the caller gave it, without the base address in front.
        EXPECT_EQ(errors[1],
                  fmt::format("Command: Type: Get\nUrl: {}\nBodyString: \nUseFirebaseDb: True\n", test.path));
    }
    server.Release();
}

TEST_F(HttpClient, AnUnsetAddressFailsAtOnceAndSendsNothing) {
    Settings::Current().Set("WEB_APP_URL", "");
    auto catalogue = Watch(ContentServer::GetCatalogue());
    auto count = Watch(ContentServer::MakeYoutubeCount("dQw4w9WgXcQ"));
    Frame();
    EXPECT_TRUE(catalogue->error);
    EXPECT_TRUE(count->error);
    EXPECT_EQ(server.Hits(), 0u);
    // The count waits to be sent again.
    ASSERT_EQ(Http::NotDoneCommands().size(), 1u);
    // Only the relative path is kept, so the base address is chosen when the command is sent
    // again.
    EXPECT_EQ(Http::NotDoneCommands()[0].Url(), "api/musics/dQw4w9WgXcQ/make_realtime");
}

TEST_F(HttpClient, CountersAndUploadsArePostedAndOnlyFailuresWait) {
    server.Set("/web/api/musics/dQw4w9WgXcQ/make_realtime", {.body = "ok"});
    server.Set("/web/api/musics/a/../b/play_realtime", {.status = 500, .body = "no"});
    server.Set("/content/upload-youtube-firebase", {.body = "stored"});
    // The upload takes its content from this file, and the id is both the folder's name and the
    // file's. It travels as a string inside the JSON, which is why its quotes are escaped in the
    // body below.
    ASSERT_TRUE(Files::ReplaceWhole(StorageDir() / "MyYoutube/dQw4w9WgXcQ/dQw4w9WgXcQ.json", R"({"n":[]})"));
    auto upload = ContentServer::LevelUpload("", "Band", "http://t/1.jpg", 215000, "1K", "dQw4w9WgXcQ", 7);
    ASSERT_TRUE(upload);
    // No level file exists for this id, so there is nothing to upload.
    EXPECT_FALSE(ContentServer::LevelUpload("Song", "Band", "", 1, "", "noLevelYet", 8));

    auto made = Settle(ContentServer::MakeYoutubeCount("dQw4w9WgXcQ"));
    auto played = Settle(ContentServer::PlayYoutubeCount("a/../b"));
    auto uploaded = Settle(ContentServer::UploadYoutubeLevel(*upload));

    EXPECT_EQ(made->value, "ok");
    EXPECT_EQ(uploaded->value, "stored");
    ASSERT_TRUE(played->error);
    EXPECT_EQ(played->error->message, "no");

    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, "");
    // Slashes and dots in the id are escaped, so it stays a single path segment. Left as it was,
    // a/../b could be resolved to b and address another song.
    EXPECT_EQ(seen[1].target, "/web/api/musics/a%2F%2E%2E%2Fb/play_realtime");
    EXPECT_EQ(seen[2].target, "/content/upload-youtube-firebase");
    EXPECT_EQ(seen[2].contentType, "application/json; charset=utf-8");
    // No title, so no "t"; the rest in their order.
    EXPECT_EQ(
        seen[2].body,
        R"({"n":"dQw4w9WgXcQ","id":7,"a":"Band","th":"http://t/1.jpg","d":215000,"v":"1K","c":"{\"n\":[]}"})");

    ASSERT_EQ(Http::NotDoneCommands().size(), 1u);
    EXPECT_EQ(Http::NotDoneCommands()[0].Type(), HttpCommandType::Post);
    // Unlike a failed get, a failed post writes no error to the log; being kept in the queue is
    // its trace.
    EXPECT_TRUE(Lines(Log::Level::Error).empty());
}

TEST_F(HttpClient, WaitingCommandsAreSentAgainToTheWebAppHost) {
    bool resolved = false;
    Http::ExecuteNotDoneCommands().Then(Owner::Forever(), [&] { resolved = true; });
    // With nothing waiting the promise is resolved at once, before a frame has run.
    EXPECT_TRUE(resolved);

    // With this address empty, the two commands below fail without reaching the server, so the
    // requests seen later are only those sent again.
    Settings::Current().Set("API_URL", "");
    Settle(Http::Post<std::string>("api/levels", std::optional<std::string>(R"({"x":1})"), false));
    Settle(Http::Put("api/levels/1", std::nullopt, false));
    ASSERT_EQ(Http::NotDoneCommands().size(), 2u);

    server.Set("/web/api/levels", {.body = "ok"});
    server.Set("/web/api/levels/1", {.body = "ok"});
    auto replayed = Settle(Http::ExecuteNotDoneCommands());
    EXPECT_TRUE(replayed->value);
    // A command that succeeds on the second try leaves the queue, so it is not sent a third time.
    EXPECT_TRUE(Http::NotDoneCommands().empty());
    // Sent side by side, so they may arrive in either order.
    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 2u);
    // Sorting by method fixes the order for the checks: POST comes before PUT.
    std::sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) { return a.method < b.method; });
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, R"({"x":1})");
    EXPECT_EQ(seen[1].method, "PUT");
    // A put without a body is sent as the JSON text null, not as an empty body.
    EXPECT_EQ(seen[1].body, "null");
}

}  // namespace
}  // namespace Quenvar::Music
