#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "core/app/PrepareSys.h"
#include "core/app/QGameCore.h"
#include "core/services/PreserveSetting.h"
#include "core/widgets/LocalisedText.h"
#include "data/records/UserData.h"
#include "driver/Driver.h"
#include "engine/Log.h"
#include "engine/host/Settings.h"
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
    static std::string BytesOf(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    /// The text of the first label shown under `path`.
    std::string Text(std::string_view path) {
        for (auto& object : Run(fmt::format("see {}", path)).value("objects", nlohmann::json::array()))
            if (object.contains("text")) return object["text"];
        return {};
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

TEST_F(BootScreen, EveryUnreadableSaveIsKeptUnderItsOwnNameAndThePlayerIsToldOnce) {
    for (int start = 1; start <= 2; ++start) {
        std::ofstream(storage / "data.dat") << "damage " << start;
        std::ofstream(storage / "libraryData.dat") << "more damage " << start;
        game = std::make_unique<Driver>();
        Run("until CongratulationPopup 10");
        Run("wait 1.5");  // the menu's entry cover comes down
        EXPECT_EQ(Run("state")["screen"], "MAINMENU_SYS");
        EXPECT_EQ(Text("CongratulationPopup/Discription"), LocalisedText::Lookup("save_damaged"));
        // Over everything a first start shows, and only once for both files.
        Run("tap CongratulationPopup/OKButton");
        Run("wait 1");
        EXPECT_FALSE(game->Find("CongratulationPopup")) << start;
        game.reset();
    }
    EXPECT_EQ(BytesOf(storage / "data.dat.damaged"), "damage 1");
    EXPECT_EQ(BytesOf(storage / "data.dat.damaged-2"), "damage 2");
    EXPECT_EQ(BytesOf(storage / "libraryData.dat.damaged"), "more damage 1");
    EXPECT_EQ(BytesOf(storage / "libraryData.dat.damaged-2"), "more damage 2");
}

TEST_F(BootScreen, ASaveThatCannotBeKeptAsideIsNeverWrittenOver) {
    // A storage folder whose path leaves room for the save and the writer's ".new" beside it, but not for
    // a ".damaged": the move aside fails, as on a disk that refuses it.
    std::filesystem::path folder = storage.Path();
    std::size_t want = 4096 - 1 - std::string("/data.dat.new").size() - 2;
    while (folder.string().size() + 1 < want)
        folder /= std::string(std::min<std::size_t>(200, want - folder.string().size() - 1), 'd');
    ASSERT_TRUE(std::filesystem::create_directories(folder));
    setenv("QUENVAR_DATA_DIR", folder.c_str(), 1);
    std::ofstream(folder / "data.dat") << "damaged beyond reading";

    game = std::make_unique<Driver>();
    Run("until CongratulationPopup 10");
    Run("wait 1.5");  // the menu's entry cover comes down
    EXPECT_EQ(Run("state")["screen"], "MAINMENU_SYS");
    EXPECT_EQ(Text("CongratulationPopup/Discription"), LocalisedText::Lookup("save_damaged_held"));
    Run("tap CongratulationPopup/OKButton");
    Run("pause");
    Run("resume");
    game.reset();
    EXPECT_EQ(BytesOf(folder / "data.dat"), "damaged beyond reading")
        << "the pause and the quit saved nothing";
}

TEST_F(BootScreen, AFirstStartThatCannotSaveTellsThePlayerOnTheMenu) {
    // The storage folder lies under a plain file, so it can never be made: every save fails.
    std::ofstream(storage / "blocker") << "a file, not a folder";
    setenv("QUENVAR_DATA_DIR", (storage / "blocker" / "data").c_str(), 1);
    game = std::make_unique<Driver>();
    Run("until CongratulationPopup 10");
    Run("wait 1.5");  // the menu's entry cover comes down
    EXPECT_EQ(Run("state")["screen"], "MAINMENU_SYS");
    EXPECT_EQ(Text("CongratulationPopup/Discription"), LocalisedText::Lookup("save_failed"));
    Run("tap CongratulationPopup/OKButton");
    Run("wait 1");
    EXPECT_FALSE(game->Find("CongratulationPopup"));
}

TEST_F(BootScreen, ADownloadedTableThatDoesNotReadGivesWayToTheBuiltInOne) {
    std::filesystem::create_directories(storage / "HttpAssets" / "configs");
    for (const char* damage : {"", "damaged"}) {
        std::ofstream(storage / "HttpAssets" / "configs" / "gamesongconfig") << damage;
        game = std::make_unique<Driver>();
        Run("until HomeTab 10");
        EXPECT_EQ(Run("state")["screen"], "MAINMENU_SYS") << damage;
        game.reset();
        // Which copy failed is in the crash log.
        EXPECT_NE(BytesOf(storage / "crash.log").find("gamesongconfig load error"), std::string::npos);
        std::filesystem::remove(storage / "crash.log");
    }
}

TEST_F(BootScreen, StopsAndSaysWhatToDoWhenNoCopyOfTheSongTableReadsLeavingTheSavesAlone) {
    game = std::make_unique<Driver>();
    Run("wait 2");
    ASSERT_EQ(Run("state")["screen"], "MAINMENU_SYS");
    std::filesystem::path content = Settings::Current().AssetsDir();
    game.reset();
    std::string saved = BytesOf(storage / "data.dat");
    ASSERT_FALSE(saved.empty());

    // The game's own content, with its song table damaged too: the interface's files are linked, the
    // tables (which must be plain files) copied.
    TempDir assets;
    std::filesystem::create_directory_symlink(content / "Resources", assets / "Resources");
    std::filesystem::create_directories(assets / "StreamingAssets");
    std::filesystem::copy(content / "StreamingAssets" / "configs", assets / "StreamingAssets" / "configs");
    std::ofstream(assets / "StreamingAssets" / "configs" / "gamesongconfig") << "damaged";
    std::filesystem::create_directories(storage / "HttpAssets" / "configs");
    std::ofstream(storage / "HttpAssets" / "configs" / "gamesongconfig") << "damaged";
    setenv("QUENVAR_ASSETS_DIR", assets.Path().c_str(), 1);
    game = std::make_unique<Driver>();
    unsetenv("QUENVAR_ASSETS_DIR");
    Run("wait 3");
    EXPECT_EQ(Run("state")["screen"], "PREPARE_SYS");
    auto tips = game->Find("LoadingTips");
    ASSERT_TRUE(tips && tips->ActiveInHierarchy());
    EXPECT_EQ(tips->Get<Label>()->Text(),
              LocalisedText::Of(PrepareSys::MissingTableTip, std::vector<std::string>{"gamesongconfig"}));
    game.reset();
    EXPECT_EQ(BytesOf(storage / "data.dat"), saved);
}

/// Not a check but pictures to look at: each notice about the saves, in both languages and at three window
/// shapes, saved as boot-notice-<key>-<window>-<language>.png in the temporary folder.
TEST_F(BootScreen, DISABLED_ShowsTheNoticesAboutTheSaves) {
    for (const char* window : {"720x1280", "1080x1920", "900x1200"}) {
        setenv("QUENVAR_WINDOW", window, 1);
        game = std::make_unique<Driver>();
        unsetenv("QUENVAR_WINDOW");
        Run("until HomeTab 10");
        Run("wait 1.5");
        for (int language : {0, 1}) {
            PreserveSetting::GetInstance().SetLanguage(language);
            for (const char* key : {"save_damaged", "save_damaged_held", "save_failed", "error_network"}) {
                QGameCore::GetInstance().OpenNoticeWhenShown(key);
                Run("wait 0.6");
                Run(fmt::format("shot {}/boot-notice-{}-{}-{}.png",
                                std::filesystem::temp_directory_path().string(), key, window,
                                language == 0 ? "en" : "vi"));
                Run("tap CongratulationPopup/OKButton");
                Run("wait 0.6");
            }
        }
        game.reset();
    }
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
