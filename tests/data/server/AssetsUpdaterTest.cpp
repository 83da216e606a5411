/*
 * Drives the assets updater, its checker and the file list parser over a storage folder, with the
 * fixture's server answering the downloads. Version checks are observed through the recorded state
 * changes, the list written to filelist.txt and the index that follows a frame later. Download
 * tests fill the updater's queues by hand, start them and pump frames until a callback, a state or
 * an emptied queue shows the end. Init comes first wherever the updater is used, since it sets the
 * root that the later calls work in.
 */
#include <gtest/gtest.h>

#include "data/server/AssetPlaces.h"
#include "data/server/AssetsChecker.h"
#include "data/server/AssetsUpdater.h"
#include "data/server/FileLists.h"
#include "data/server/ServerFixture.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "engine/io/Preferences.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar::Music {
namespace {

namespace fs = std::filesystem;
using State = UpdateState;

class AssetsUpdating : public ServerTest {
protected:
    AssetsUpdating() {
        core = SceneObject::Create("QGameCore");
        updater = core->Add<AssetsUpdater>();
        // The listener is handed only the old state and reads the new one from the updater, so a
        // pair is right only if the state has changed before the listeners are told. It is added
        // before Init, whose own notification is therefore recorded too.
        updater->OnStateChange.push_back([this](State old) { changes.emplace_back(old, updater->State()); });
    }

    fs::path Root() const { return StorageDir() / "HttpAssets"; }
    fs::path BuiltIn() const { return environment.folder / "assets" / "StreamingAssets"; }
    void Write(const fs::path& file, std::string_view bytes) {
        // A fatal assertion returns from this helper only; the calling test is marked failed but
        // runs on.
        ASSERT_TRUE(Files::ReplaceWhole(file, bytes));
    }

    Ref<SceneObject> core;
    Ref<AssetsUpdater> updater;
    std::vector<std::pair<State, State>> changes;
};

TEST_F(AssetsUpdating, TheCheckFinishesAtOnceAndThenIndexesTheDownloadedFolder) {
    Write(Root() / "configs/levelconfig", "abc");
    Write(Root() / "levels/7", "song");
    // From here on come the things the list must leave out: a hidden file, the record of
    // downloads, a hidden folder, and a link whose target lies outside the root.
    Write(Root() / ".part", "hidden");
    Write(Root() / "downloads.txt", "[\"old\",\"\"]\n");
    fs::create_directories(Root() / ".cache");
    Write(StorageDir() / "outside", "not ours");
    fs::create_symlink(StorageDir() / "outside", Root() / "link");

    updater->Init(AssetPlaces::ReleaseUrl(), Root());
    // Told of checking, a second check then started from the listener does nothing.
    updater->OnStateChange.push_back([this](State) {
        // The state test keeps the listener from also starting a check when it is told of the
        // finished state. A nested check that did run would add pairs to the changes compared
        // below.
        if (updater->State() == State::StateCheckVersion) updater->CheckVersion(false);
    });
    updater->CheckVersion(false);

    using Change = std::pair<State, State>;
    // Init reports its state even though it does not change, which gives the first pair. The other
    // two come from CheckVersion, and no frame has run yet, so the whole check happens inside the
    // call.
    EXPECT_EQ(changes, (std::vector<Change>{{State::StateInit, State::StateInit},
                                            {State::StateInit, State::StateCheckVersion},
                                            {State::StateCheckVersion, State::StateFinished}}));
    EXPECT_EQ(updater->Url(), "");
    EXPECT_TRUE(updater->LocalFileDic().empty()) << "the index arrives on a later frame";
    EXPECT_EQ(Preferences::Current().GetInt("screen-org"), 1280);

    // Each line is a JSON array of path, MD5 digest, size in bytes and a mandatory flag, in path
    // order. Folders end in a slash and have an empty digest and size 0. The digest for
    // levelconfig is that of its three bytes "abc".
    const std::string list =
        "[\"configs/\",\"\",0,0]\n"
        "[\"configs/levelconfig\",\"900150983cd24fb0d6963f7d28e17f72\",3,0]\n"
        "[\"levels/\",\"\",0,0]\n" +
        fmt::format("[\"levels/7\",\"{}\",4,0]\n", Md5::Of("song"));
    EXPECT_EQ(Files::Read(Root() / "filelist.txt"), list);

    Frame();
    std::vector<std::string> names;
    for (auto& [name, entry] : updater->LocalFileDic()) names.push_back(name);
    // The names are compared without sorting, so the order in which the index is walked counts as
    // well.
    EXPECT_EQ(names, (std::vector<std::string>{"configs/", "configs/levelconfig", "levels/", "levels/7"}));
    EXPECT_EQ(updater->LocalFileDic().at("levels/7").fileSize, 4);

    // Run again over the same folder, the list comes out the same.
    updater->Init("", Root());
    updater->CheckVersion(false);
    // By now filelist.txt lies in the folder itself, so an equal result also shows that the list
    // does not include itself.
    EXPECT_EQ(Files::Read(Root() / "filelist.txt"), list);
}

TEST_F(AssetsUpdating, AnEmptyFolderIsMadeAndNoListIsWritten) {
    updater->Init("", Root());
    updater->CheckVersion(true);
    Frame();
    EXPECT_TRUE(fs::is_directory(Root()));
    // With nothing to list, the file is left out altogether rather than written empty, and the
    // check still reaches the finished state.
    EXPECT_FALSE(fs::exists(Root() / "filelist.txt"));
    EXPECT_TRUE(updater->LocalFileDic().empty());
    EXPECT_EQ(updater->State(), State::StateFinished);
}

TEST_F(AssetsUpdating, TheRemoteBaseComesFromTheReleaseAddress) {
    // An address that ends in version.json gives the folder holding it, slash included. Another
    // address gets "Android" appended with exactly one slash between, whether or not it ended in
    // one, and no slash after it. An empty address stays empty.
    const std::pair<std::string, std::string> cases[] = {
        {"https://cdn.example/release/android/1.0.0/version.json",
         "https://cdn.example/release/android/1.0.0/"},
        {"https://cdn.example/assets", "https://cdn.example/assets/Android"},
        {"https://cdn.example/assets/", "https://cdn.example/assets/Android"},
        {"", ""},
    };
    for (auto& [address, base] : cases) {
        updater->Init(address, Root());
        EXPECT_EQ(updater->Url(), base) << address;
    }
    Settings::Current().Set("ASSETS_URL", "https://cdn.example/");
    // The slash that ends the setting is not doubled. The result is the first address in the table
    // above, so the two steps fit together.
    EXPECT_EQ(AssetPlaces::ReleaseUrl(), "https://cdn.example/release/android/1.0.0/version.json");
}

TEST_F(AssetsUpdating, AListThatNamesAPlaceOutsideTheRootIsRefused) {
    const std::string digest = "900150983cd24fb0d6963f7d28e17f72";
    const std::string unsafe[] = {
        R"(["../outside","",1,1])",
        R"(["/etc/passwd","",1,1])",
        R"(["levels/../../outside","",1,1])",
        R"(["levels//7","",1,1])",
        R"(["levels/7\u0000.png","",1,1])",
        R"(["levels\\7","",1,1])",
        R"(["levels/7","",-1,1])",
        R"(["levels/7","",99999999999999,1])",
        R"(["levels/7","../../x",1,1])",
        R"(["levels/7",""])",
        R"(not json)",
        // The folder again, which the first line already lists.
        R"(["levels/","",0,1])",
    };
    for (const std::string& line : unsafe) {
        // A good folder line comes first, so a refusal shows that one bad line voids the whole
        // list instead of being skipped.
        std::string text = fmt::format("[\"levels/\",\"\",0,0]\n{}\n", line);
        EXPECT_FALSE(FileLists::ParseFileList(text)) << line;
        Write(Root() / "filelist.txt", text);
        // A refused list asks for no download, even where its row is flagged mandatory and the
        // file is absent.
        EXPECT_FALSE(AssetsChecker::CheckNeedDownload()) << line;
    }

    // The parser does accept CR LF line ends, blank lines and a size written as text: "42" becomes
    // 42, and the flag 1 becomes true.
    auto parsed = FileLists::ParseFileList(fmt::format("\r\n[\"levels/7\",\"{}\",\"42\",1]\r\n", digest));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, (std::vector<FileChecksum>{{"levels/7", digest, 42, true}}));
}

TEST_F(AssetsUpdating, AMandatoryFileThatTheBuiltInContentLacksMustBeDownloaded) {
    struct Case {
        std::string list;
        bool builtIn;
        bool needed;
    };
    // Only a file with flag 1 that is absent from the built-in content calls for a download. In
    // the second case the file holds 4 bytes against a listed 10 and still counts as present, so
    // sizes are not compared. The last case repeats the first row, which alone would give true,
    // but the broken second line voids the list.
    const Case cases[] = {
        {R"(["levels/7","",10,1])", false, true},
        {R"(["levels/7","",10,1])", true, false},
        {R"(["levels/7","",10,0])", false, false},
        {R"(["levels/","",0,1])", false, false},
        {R"(["levels/7","",10,1])"
         "\n"
         R"([broken)",
         false, false},
    };
    EXPECT_FALSE(AssetsChecker::CheckNeedDownload()) << "no list anywhere";
    for (const Case& test : cases) {
        // Clears the file written for the second case, which would otherwise satisfy the first row
        // of the last case and hide what that case tests.
        fs::remove_all(BuiltIn());
        if (test.builtIn) Write(BuiltIn() / "levels/7", "song");
        // The built-in list serves while no list has been downloaded.
        Write(BuiltIn() / "filelist.txt", test.list);
        EXPECT_EQ(AssetsChecker::CheckNeedDownload(), test.needed) << test.list;
    }
}

TEST_F(AssetsUpdating, AnUpdateFetchesItsFilesInTurnAndRecordsThem) {
    const std::string first(30'000, 'a'), second = "second";
    // Spread over several pauses, so that frames run while the file is only partly here and
    // progress below the end can be seen.
    server.Set("/first", {.body = first, .pieces = 6, .pause = 30ms});
    server.Set("/second", {.body = second});
    updater->Init("", Root());
    updater->downloadFileDic.emplace();
    std::vector<float> progress;
    bool completed = false;
    updater->updateDownloadingCallback = [&](float p) { progress.push_back(p); };
    updater->updateDownloadCompletedCallback = [&] { completed = true; };
    auto queue = [&](std::string path, const std::string& bytes) {
        auto request = updater->Manager().BuildRequest(server.Url("/" + path), Root() / path, Md5::Of(bytes));
        request->Size = std::int64_t(bytes.size());
        request->DownloadName = path;
        // The size is read before the move below, which leaves request empty. The total has to
        // grow with each queued request for the closing comparison with downloadedSize to hold.
        updater->totalDownloadSize += request->Size;
        // The top of the stack goes first.
        updater->updateDownloadStack.insert(updater->updateDownloadStack.begin(), std::move(request));
    };
    queue("first", first);
    queue("second", second);

    // Inserting at the front has left the order second, first. The top is the back of the stack,
    // so the first file is fetched first, and the record below lists it first.
    updater->DownloadAllUpdateFile();
    ASSERT_TRUE(FramesUntil([&] { return completed; }));

    EXPECT_EQ(Files::Read(Root() / "first"), first);
    EXPECT_EQ(Files::Read(Root() / "second"), second);
    EXPECT_EQ(Files::Read(Root() / "downloads.txt"),
              fmt::format("[\"first\",\"{}\"]\n[\"second\",\"{}\"]\n", Md5::Of(first), Md5::Of(second)));
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    // The first file is 30,000 of 30,006 bytes, so finishing it already gives about 0.9998. A
    // value under 0.9 can therefore only come from a report made while that file was still
    // arriving.
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](float p) { return p > 0 && p < 0.9f; }));
    EXPECT_EQ(updater->downloadedSize, updater->totalDownloadSize);
}

TEST_F(AssetsUpdating, AFileThatCannotBeFetchedFailsTheUpdate) {
    updater->Init("", Root());
    updater->downloadFileDic.emplace();
    bool completed = false;
    updater->updateDownloadCompletedCallback = [&] { completed = true; };
    // The server has no reply set for this path, and the empty digest asks for no particular
    // content, so the 404 is the only cause of the failure.
    auto request = updater->Manager().BuildRequest(server.Url("/missing"), Root() / "levels/7", "");
    request->Size = 10;
    updater->updateDownloadStack.push_back(std::move(request));

    updater->DownloadAllUpdateFile();
    ASSERT_TRUE(FramesUntil([&] { return updater->State() == State::StateFailed; }));
    EXPECT_EQ(updater->Error(), "404");
    // The completed callback stands for success only; a failure shows in the state and the error
    // text.
    EXPECT_FALSE(completed);
    EXPECT_FALSE(fs::exists(Root() / "levels/7"));
}

TEST_F(AssetsUpdating, QueuedDownloadsLeaveTheirQueuesWhenTheyEnd) {
    server.Set("/cover.png", {.body = "png"});
    server.Set("/levels/7", {.body = "zip"});
    updater->Init("", Root());
    auto request = [&](std::string path) {
        auto made = updater->Manager().BuildRequest(server.Url("/" + path), Root() / path, "");
        made->DownloadName = path;
        made->Size = 3;
        return made;
    };
    int covers = 0;
    // The callback is found by the request's DownloadName, so the key must be the same text.
    updater->avatarDownloadCompleteCallback["cover.png"] = [&] { ++covers; };
    updater->avatarDownloadQueue.push_back(request("cover.png"));
    updater->DownloadMultipleAvatars();
    updater->AddSingleDownload(request("levels/7"));
    // Dropping the single download's callbacks, as the back key does, must not leave it listed for ever.
    updater->RemoveAllSingleDownloadCallback();
    // No frame has run since the downloads were started, so both must still count as under way.
    EXPECT_TRUE(updater->HasProcessDownlading());
    EXPECT_TRUE(updater->avatarQueueDownloading);

    ASSERT_TRUE(
        FramesUntil([&] { return !updater->HasProcessDownlading() && !updater->avatarQueueDownloading; }));
    EXPECT_EQ(covers, 1);
    // A callback is removed once its cover has arrived, so it cannot run again for a later
    // download of the same name.
    EXPECT_TRUE(updater->avatarDownloadCompleteCallback.empty());
    EXPECT_EQ(Files::Read(Root() / "cover.png"), "png");
    EXPECT_EQ(Files::Read(Root() / "levels/7"), "zip");
}

}  // namespace
}  // namespace Quenvar::Music
