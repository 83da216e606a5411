#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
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

/// Rounds that fill caches and pools (a cover, a song's tiles, the glyphs of the texts shown) before the
/// footprint is taken as the level to hold. The heap settles by the sixth round and then stays within a
/// few hundred kilobytes however many rounds follow.
constexpr int WarmUpRounds = 6;
/// Calls, routines and tweens come and go as the menu animates: the most seen in the warm-up may be
/// exceeded by this many, and no more.
constexpr std::int64_t TimerSlack = 4;
/// How far the game's own heap may rise above the most it held in the warm-up, whatever the number of
/// rounds. It moves by a few hundred kilobytes as the songs played differ, and creeps by a kilobyte or
/// so a round while the physics and drawing grids fill in the cells that the levels' tiles reach; a
/// cover or a screen kept a round climbs past this within a few rounds.
constexpr std::int64_t HeapSlackBytes = 1 << 20;
/// How far the process may rise above the most it held in the warm-up. The heap figure leaves out the
/// GL driver's memory, which grew by megabytes a round when finished frames were kept queued; the
/// resident size sees that. Once warm it moves by a megabyte or two, and under the address sanitizer,
/// whose quarantine holds freed blocks a while, by up to 15 MB either way.
constexpr std::int64_t ResidentSlackBytes = std::int64_t(32) << 20;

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
    std::int64_t objects = 0, timers = 0;
    std::optional<std::int64_t> heap;
    std::int64_t resident = 0;
    for (int round = 1; round <= rounds; ++round) {
        for (const std::string& command : OneRound) run(command);
        ASSERT_FALSE(testing::Test::HasFailure()) << "round " << round;
        nlohmann::json now = run("footprint");
        if (std::getenv("QUENVAR_SOAK_ROUNDS")) std::printf("round %d: %s\n", round, now.dump().c_str());
        // Where the tool counts no heap (the address sanitizer keeps its own), the rest is still checked.
        std::optional<std::int64_t> heapNow;
        if (now.contains("heapBytes")) heapNow = now["heapBytes"].get<std::int64_t>();
        std::int64_t residentNow = now["residentBytes"];
        if (round <= WarmUpRounds) {
            if (heapNow) heap = std::max(heap.value_or(0), *heapNow);
            resident = std::max(resident, residentNow);
            objects = now["objects"];
            timers = std::max(timers, now["timers"].get<std::int64_t>());
            continue;
        }
        // The menu is the same menu each time round: the same objects and as many waiting calls.
        EXPECT_EQ(now["objects"], objects) << "round " << round;
        EXPECT_LE(now["timers"], timers + TimerSlack) << "round " << round;
        if (heap && heapNow) {
            EXPECT_LT(*heapNow - *heap, HeapSlackBytes)
                << "round " << round << ": the game's heap grew by " << *heapNow - *heap << " bytes";
        }
        EXPECT_LT(residentNow - resident, ResidentSlackBytes)
            << "round " << round << ": the process grew by " << residentNow - resident << " bytes";
    }
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace Quenvar::Music
