#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/services/Constant.h"
#include "engine/io/Preferences.h"
#include "support/DriveProcess.h"
#include "support/TempDir.h"

namespace Quenvar::Music {
namespace {

int Rounds() {
    const char* rounds = std::getenv("QUENVAR_SOAK_ROUNDS");
    return rounds ? std::atoi(rounds) : 12;
}

/// Rounds that fill caches and pools (a cover, a song's tiles) before the footprint is taken as the level
/// to hold.
constexpr int WarmUpRounds = 4;
/// Calls, routines and tweens come and go as the menu animates: the most seen in the warm-up may be
/// exceeded by this many, and no more.
constexpr std::int64_t TimerSlack = 4;
/// How much the heap may grow after the warm-up: what the songs not yet played take once (their covers
/// and, for a longer song, more pooled tiles), and a little a round, far less than a screen's worth.
constexpr std::int64_t SongCacheBytes = std::int64_t(256) << 20;
constexpr std::int64_t HeapBytesPerRound = 1 << 20;

/// Menu, a short play that ends on a missed tile, the result, and home again. Lives come back over the
/// hour that the round first lets pass.
const std::vector<std::string> OneRound{"stall 3000",     "wait 0.5",       "tap PlaySongButton",
                                        "until StartBtn", "wait 0.5",       "tap StartBtn",
                                        "wait 3.5",       "autoplay 1",     "until GamePlayResult 40",
                                        "wait 2",         "tap HomeButton", "until PlaySongButton",
                                        "wait 1"};

// The game as its own process, as a player runs it: round after round of menu, play and result leave the
// scene, the waiting calls and the heap where they were.
TEST(Soak, RoundsOfMenuPlayAndResultLeaveMemoryObjectsAndTimersLevel) {
    TempDir storage;
    Preferences(storage.Path() / "preferences.json").SetInt(Constant::POLICY_KEY, 1);
    DriveProcess game({{"QUENVAR_DATA_DIR", storage.Path().string()},
                       {"QUENVAR_WINDOW", "180x320"},
                       {"QUENVAR_SEED", "7"}});
    auto run = [&](const std::string& command) {
        auto answer = game.Run(command);
        EXPECT_TRUE(answer && answer->value("ok", false))
            << command << ": " << (answer ? answer->dump() : "none");
        return answer ? *answer : nlohmann::json();
    };
    run("until HomeTab");
    run("wait 1.5");

    int rounds = std::max(Rounds(), WarmUpRounds + 2);
    std::int64_t heap = 0, most = 0, objects = 0, timers = 0;
    for (int round = 1; round <= rounds; ++round) {
        for (const std::string& command : OneRound) run(command);
        ASSERT_FALSE(testing::Test::HasFailure()) << "round " << round;
        nlohmann::json now = run("footprint");
        if (std::getenv("QUENVAR_SOAK_ROUNDS")) std::printf("round %d: %s\n", round, now.dump().c_str());
        if (round <= WarmUpRounds) {
            heap = most = now["heapBytes"];
            objects = now["objects"];
            timers = std::max(timers, now["timers"].get<std::int64_t>());
            continue;
        }
        most = std::max(most, now["heapBytes"].get<std::int64_t>());
        // The menu is the same menu each time round: the same objects and as many waiting calls.
        EXPECT_EQ(now["objects"], objects) << "round " << round;
        EXPECT_LE(now["timers"], timers + TimerSlack) << "round " << round;
    }
    EXPECT_LT(most - heap, SongCacheBytes + HeapBytesPerRound * (rounds - WarmUpRounds))
        << "the heap grew by " << most - heap << " bytes over " << rounds - WarmUpRounds << " rounds";
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace Quenvar::Music
