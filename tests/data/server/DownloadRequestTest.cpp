/*
 * Runs download requests against the fixture's server, from the routine that starts them to the
 * file at its destination. Build makes a request through the manager and records its states and
 * progress; Routines::Start sets its routine going, and pumped frames carry it on until it no
 * longer runs. The tests then compare the destination, the cache folder, the recorded events and
 * the number of server hits. The last two tests need no server and check the manager's retry and
 * digest rules directly.
 */
#include <gtest/gtest.h>

#include "data/server/AssetPlaces.h"
#include "data/server/DownloadManager.h"
#include "data/server/DownloadRequest.h"
#include "data/server/ServerFixture.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "engine/scene/Routine.h"

namespace Quenvar::Music {
namespace {

namespace fs = std::filesystem;
using DownloadState = DownloadRequest::DownloadState;

/// What owns the routines, as a component would.
struct Holder : Tracked {};

class Downloading : public ServerTest {
protected:
    // 40,003 bytes. As a member initializer it is set before the constructor body hands it to the
    // server.
    const std::string song = std::string(40'000, 's') + "end";

    Downloading() { server.Set("/song", {.body = song, .pieces = 8, .pause = 25ms}); }

    fs::path Dest() const { return StorageDir() / "HttpAssets" / "levels" / "7"; }
    /// Every file in the download cache, hidden ones too.
    std::size_t CacheFiles() const {
        fs::path cache = AssetPlaces::Current().CacheDir();
        // Iterating over a folder that does not exist throws, and the cache may not have been made
        // yet.
        if (!fs::exists(cache)) return 0;
        return std::size_t(std::distance(fs::directory_iterator(cache), fs::directory_iterator()));
    }
    // The handlers capture the fixture and are never detached, so a request must not outlive the
    // test. Size is that of the song whatever the path, so the paths used here serve the song or
    // nothing.
    Owned<DownloadRequest> Build(std::string path, std::string md5) {
        auto request = manager.BuildRequest(server.Url(path), Dest(), std::move(md5));
        request->Size = std::int64_t(song.size());
        request->StateChanged.Add(Owner::Forever(), [this](DownloadRequest&, DownloadState state) {
            // Repeats in a row are folded, so Downloading, Downloading, Complete is recorded as
            // two states.
            if (states.empty() || states.back() != state) states.push_back(state);
        });
        request->ProgressChanged.Add(Owner::Forever(),
                                     [this](DownloadRequest&, float p) { progress.push_back(p); });
        return request;
    }
    // Tells only that the request has stopped; State() says whether it is Complete or Failed.
    bool Ended(const DownloadRequest& request) { return !request.IsRunning(); }

    Holder holder;
    DownloadManager manager;
    std::vector<DownloadState> states;
    std::vector<float> progress;
};

TEST_F(Downloading, AFileArrivesWithItsProgressAndIsVerifiedBeforeItIsPutInPlace) {
    auto request = Build("/song", Md5::Of(song));
    Routines::Start(&holder, request->VerifyOrDownloadFile());
    ASSERT_TRUE(FramesUntil([&] { return Ended(*request); }));

    EXPECT_EQ(request->State(), DownloadState::Complete) << request->ErrorCode;
    EXPECT_EQ(Files::Read(Dest()), song);
    EXPECT_EQ(states, (std::vector<DownloadState>{DownloadState::Downloading, DownloadState::Complete}));
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100);
    // The first report is left out of the order check. Stepping past it is valid because the list
    // was just asserted not to be empty.
    EXPECT_TRUE(std::is_sorted(progress.begin() + 1, progress.end()));
    // 99 stands for every byte received but the download not finished, so a value below it is a
    // report from the middle of the transfer.
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](float p) { return p > 0 && p < 99; }));
    EXPECT_EQ(CacheFiles(), 0u);
    EXPECT_EQ(server.Hits(), 1u);
}

TEST_F(Downloading, AFileOfAnotherDigestNeverReplacesTheOldOne) {
    // Neither this file nor the song has the digest asked for, so the request can be met neither
    // by what is already there nor by what it fetches.
    ASSERT_TRUE(Files::ReplaceWhole(Dest(), "old"));
    auto request = Build("/song", Md5::Of("something else"));
    Routines::Start(&holder, request->VerifyOrDownloadFile());
    ASSERT_TRUE(FramesUntil([&] { return Ended(*request); }));

    EXPECT_EQ(request->State(), DownloadState::Failed);
    EXPECT_FALSE(request->ErrorCode.empty());
    EXPECT_EQ(Files::Read(Dest()), "old");
    // The rejected bytes are removed from the cache too, not just kept away from the destination.
    EXPECT_EQ(CacheFiles(), 0u);
}

TEST_F(Downloading, ACancelledDownloadLeavesNoFile) {
    server.Set("/held", {.body = song, .pieces = 4, .holdAtEnd = true});
    auto request = Build("/held", "");
    Routines::Start(&holder, request->VerifyOrDownloadFile());
    // The pieces come one at a time, so on a loaded machine the first progress can come before the last
    // piece: wait for every byte, which a held download shows as 99 and never as 100.
    ASSERT_TRUE(
        FramesUntil([&] { return manager.CheckDownload(request->DownloadId(), request->Size) >= 99; }));
    EXPECT_EQ(manager.CheckDownload(request->DownloadId(), request->Size), 99)
        << "every byte, but not finished";

    // Cancelling comes before the release, so the end of the reply can only reach a download that
    // is already cancelled.
    request->Cancel();
    server.Release();
    // The test is for something that must not happen, so there is no condition to wait for; the
    // fixed run of frames gives a late completion its chance to write the file.
    for (int frame = 0; frame < 30; ++frame) Frame();
    EXPECT_FALSE(request->IsRunning());
    EXPECT_NE(request->State(), DownloadState::Complete);
    EXPECT_FALSE(fs::exists(Dest()));
    EXPECT_EQ(CacheFiles(), 0u);
    EXPECT_EQ(Http::Current().Pending(), 0u);
}

TEST_F(Downloading, ASlowButSteadyDownloadFinishesAndOneGoneQuietTimesOut) {
    // Two seconds of bytes a fifth of a second apart, against a bound of one second without a byte.
    server.Set("/steady", {.body = song, .pieces = 10, .pause = 200ms});
    server.Set("/quiet", {.body = song, .pieces = 1, .holdAtEnd = true});
    auto fetch = [&](const std::string& path) {
        std::optional<HttpReply> reply;
        // The overall time limit is left empty, so the one-second bound on silence is the one
        // being tested.
        Http::Current().Send({.url = server.Url(path), .timeout = {}, .stallTimeout = 1s}, Owner::Forever(),
                             [&](HttpReply got) { reply = std::move(got); });
        EXPECT_TRUE(FramesUntil([&] { return reply.has_value(); })) << path;
        return reply.value_or(HttpReply{});
    };
    HttpReply steady = fetch("/steady");
    EXPECT_TRUE(steady.Ok()) << steady.errorText;
    EXPECT_EQ(steady.body, song);
    auto start = std::chrono::steady_clock::now();
    HttpReply quiet = fetch("/quiet");
    EXPECT_EQ(quiet.error, HttpError::Timeout) << quiet.errorText;
    // One second of silence plus room for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s) << "the bound counts from the last byte";
    server.Release();
}

TEST_F(Downloading, AServerErrorStartsTheDownloadAgainAndOtherErrorsEndIt) {
    server.Set("/flaky", {.body = song, .failFirst = 1});
    auto flaky = Build("/flaky", "");
    Routines::Start(&holder, flaky->VerifyOrDownloadFile());
    ASSERT_TRUE(FramesUntil([&] { return Ended(*flaky); }));
    EXPECT_EQ(flaky->State(), DownloadState::Complete) << flaky->ErrorCode;
    // One failed try and one good one.
    EXPECT_EQ(server.Hits(), 2u);
    EXPECT_EQ(Files::Read(Dest()), song);

    auto missing = Build("/missing", "");
    Routines::Start(&holder, missing->VerifyOrDownloadFile());
    ASSERT_TRUE(FramesUntil([&] { return Ended(*missing); }));
    EXPECT_EQ(missing->State(), DownloadState::Failed);
    EXPECT_EQ(missing->ErrorCode, "404");
    // Two hits from the flaky file and one here, so a 404 is not tried again. The destination
    // already holds a file and the digest is empty, yet the request is still sent: an existing
    // file does not stand in for the download.
    EXPECT_EQ(server.Hits(), 3u);
    EXPECT_EQ(Files::Read(Dest()), song);
}

TEST_F(Downloading, TwoRequestsForTheSameFileShareOneDownload) {
    server.Set("/held", {.body = song, .hold = true});
    auto first = Build("/held", "");
    Routines::Start(&holder, first->VerifyOrDownloadFile());
    ASSERT_TRUE(FramesUntil([&] { return server.Hits() == 1; }));
    // Copied, because the request that holds the id is destroyed next.
    std::string id = first->DownloadId();
    // The manager keeps the transfer going without the request that began it, and the second
    // request for the same address and destination picks it up.
    first.reset();

    auto second = Build("/held", "");
    Routines::Start(&holder, second->VerifyOrDownloadFile());
    EXPECT_EQ(second->DownloadId(), id);
    server.Release();
    ASSERT_TRUE(FramesUntil([&] { return Ended(*second); }));
    EXPECT_EQ(second->State(), DownloadState::Complete);
    EXPECT_EQ(server.Hits(), 1u);

    // Forgetting a download that no key names changes nothing.
    manager.StoreDownloadId("http://elsewhere/", Dest(), "");
    EXPECT_FALSE(manager.GetDownloadID("http://elsewhere/", Dest()));
}

TEST(DownloadChecks, OnlyAnUnknownIdAndServerErrorsAreWorthARetry) {
    // The codes worth a retry run from 500 to 599, both included, with 499 and 600 just outside.
    // "5x0" shows that a leading 5 is not enough: the whole text must be a number.
    const std::pair<std::string, bool> cases[] = {
        {"???", true},  {"500", true},  {"599", true}, {"499", false},
        {"600", false}, {"5x0", false}, {"", false},   {"Timeout was reached", false},
    };
    for (auto& [code, recoverable] : cases)
        EXPECT_EQ(DownloadManager::ErrorIsRecoverableWithRetry(code), recoverable) << code;
}

TEST(DownloadChecks, AFileMatchesTheDigestWrittenInEitherCase) {
    TempDir folder;
    ASSERT_TRUE(Files::ReplaceWhole(folder / "f", "abc"));
    // An empty digest accepts whatever the file holds. The others are the digest of "abc" in both
    // cases, then with its last digit changed, with letters that are not hex, and with two digits
    // too many, which a comparison of the first 32 alone would let through.
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"900150983cd24fb0d6963f7d28e17f72", true},
        {"900150983CD24FB0D6963F7D28E17F72", true},
        {"900150983cd24fb0d6963f7d28e17f73", false},
        {"zz0150983cd24fb0d6963f7d28e17f72", false},
        {"900150983cd24fb0d6963f7d28e17f7200", false},
    };
    for (auto& [digest, matches] : cases)
        EXPECT_EQ(DownloadManager::VerifyFile(folder / "f", digest), matches) << digest;
    // Even the empty digest needs a file to be there.
    EXPECT_FALSE(DownloadManager::VerifyFile(folder / "missing", ""));
}

}  // namespace
}  // namespace Quenvar::Music
