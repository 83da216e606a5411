#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "core/services/Constant.h"
#include "engine/io/Preferences.h"
#include "support/DriveProcess.h"
#include "support/TempDir.h"

namespace Quenvar::Music {
namespace {

using namespace std::chrono_literals;

/// A day, and the first day the game is started on.
constexpr long DaySeconds = 86400;
constexpr long FirstNow = 1800000000;
/// Each round starts this many days after the one before, so that the game saves the player on every
/// frame that lasts a second while it catches up on the missed daily resets.
constexpr long DaysPerRound = 700;
constexpr int StallsPerRound = 600;

int Rounds() {
    const char* rounds = std::getenv("QUENVAR_KILL_ROUNDS");
    return rounds ? std::atoi(rounds) : 6;
}

class SaveKill : public testing::Test {
protected:
    SaveKill() {
        Preferences accepted(storage.Path() / "preferences.json");
        accepted.SetInt(Constant::POLICY_KEY, 1);
    }

    std::map<std::string, std::string> Settings(int round) const {
        return {{"QUENVAR_DATA_DIR", storage.Path().string()},
                {"QUENVAR_NOW", std::to_string(FirstNow + long(round) * DaysPerRound * DaySeconds)},
                {"QUENVAR_SEED", "5"},
                {"QUENVAR_WINDOW", "180x320"}};
    }

    /// Starts the game on the storage, lets it reach the menu and reads its records.
    nlohmann::json Boot(int round) {
        DriveProcess game(Settings(round));
        auto home = game.Run("until HomeTab");
        EXPECT_TRUE(home && home->value("ok", false))
            << "round " << round << ": the menu did not show: " << (home ? home->dump() : "no answer");
        auto state = game.Run("state");
        EXPECT_EQ(game.Finish(), 0) << "round " << round;
        return state ? *state : nlohmann::json();
    }

    TempDir storage;
};

// The game is killed at random moments of starting, of the menu's save and of a run of saves; each next
// start must find the same player and the library, as saved before the kill or by it.
TEST_F(SaveKill, EveryStartAfterAKillHasThePlayer) {
    nlohmann::json first = Boot(0);
    ASSERT_TRUE(first.contains("player")) << first.dump();
    std::string id = first["player"]["playerID"];
    std::int64_t endOfDay = first["player"]["endOfDay"];

    // How long a start to the menu takes here, so that kills land all over it and over the saves after.
    auto started = std::chrono::steady_clock::now();
    Boot(0);
    auto boot =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);

    std::mt19937 random(9);
    std::uniform_int_distribution<long> moment(0, boot.count() + 1000);
    int interrupted = 0;
    for (int round = 1; round <= Rounds(); ++round) {
        {
            DriveProcess game(Settings(round));
            game.Send("until HomeTab");
            for (int stall = 0; stall < StallsPerRound; ++stall) game.Send("stall 1");
            std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
            game.Kill();
        }
        // A file written aside and not yet renamed is a save that the kill cut off.
        for (const auto& file : std::filesystem::directory_iterator(storage.Path()))
            if (file.path().extension() == ".new") {
                ++interrupted;
                break;
            }
        nlohmann::json state = Boot(round);
        ASSERT_TRUE(state.contains("player") && state.contains("library"))
            << "round " << round << ": " << state.dump();
        ASSERT_EQ(state["player"]["playerID"], id) << "round " << round;
        std::int64_t saved = state["player"]["endOfDay"];
        ASSERT_GE(saved, endOfDay) << "round " << round << ": an older record came back";
        endOfDay = saved;
    }
    std::printf("%d of %d kills cut a save short\n", interrupted, Rounds());
}

}  // namespace
}  // namespace Quenvar::Music
