#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "core/app/QGameCore.h"
#include "data/records/UserData.h"
#include "driver/Driver.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "support/TempDir.h"

namespace Quenvar::Music {
namespace {

/// The real game on the headless host, from a storage folder of the test's own.
class BootScreen : public testing::Test {
protected:
    TempDir storage;
    std::unique_ptr<Driver> game;

    BootScreen() { setenv("QUENVAR_DATA_DIR", storage.Path().c_str(), 1); }
    ~BootScreen() override {
        game.reset();
        unsetenv("QUENVAR_DATA_DIR");
    }
    nlohmann::json Run(std::string_view command) {
        auto answer = game->Run(command);
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump();
        return answer;
    }
};

TEST_F(BootScreen, WaitsBehindTheOverlayThenOpensTheMenuWithANewPlayer) {
    game = std::make_unique<Driver>();
    Run("wait 0.2");
    EXPECT_TRUE(game->Find("LoadingIcon"));
    Run("wait 2");
    auto state = Run("state");
    EXPECT_EQ(state["screen"], "MAINMENU_SYS");
    EXPECT_EQ(state["player"]["gold"], 5000);
    EXPECT_TRUE(std::filesystem::exists(storage / "data.dat"));
}

TEST_F(BootScreen, AnUnreadableSaveIsKeptAsideAndANewPlayerStarts) {
    std::ofstream(storage / "data.dat") << "this is no save file";
    game = std::make_unique<Driver>();
    Run("wait 2.2");
    EXPECT_EQ(Run("state")["screen"], "MAINMENU_SYS");
    std::ifstream kept(storage / "data.dat.damaged");
    std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "this is no save file");
}

TEST_F(BootScreen, StopsAndSaysSoWhenTheSongTableCannotBeReadLeavingTheSavesAlone) {
    game = std::make_unique<Driver>();
    Run("wait 2");
    ASSERT_EQ(Run("state")["screen"], "MAINMENU_SYS");
    game.reset();
    auto bytesOf = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    std::string saved = bytesOf(storage / "data.dat");
    ASSERT_FALSE(saved.empty());

    // A downloaded copy of the table comes before the built-in one; this one is no package at all.
    std::filesystem::create_directories(storage / "HttpAssets" / "configs");
    std::ofstream(storage / "HttpAssets" / "configs" / "gamesongconfig") << "damaged";
    game = std::make_unique<Driver>();
    Run("wait 3");
    EXPECT_EQ(Run("state")["screen"], "PREPARE_SYS");
    auto tips = game->Find("LoadingTips");
    ASSERT_TRUE(tips && tips->ActiveInHierarchy());
    EXPECT_NE(tips->Get<Label>()->Text().find("gamesongconfig"), std::string::npos)
        << tips->Get<Label>()->Text();
    game.reset();
    EXPECT_EQ(bytesOf(storage / "data.dat"), saved);
}

TEST_F(BootScreen, ErrorsAreKeptInTheCrashLog) {
    game = std::make_unique<Driver>();
    Run("wait 0.2");
    Log::Error("a test error to keep");
    std::ifstream log(storage / "crash.log");
    std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("error a test error to keep"), std::string::npos) << text;
}

}  // namespace
}  // namespace Quenvar::Music
