#include <gtest/gtest.h>

#include "engine/Log.h"
#include "menu/TabsGame.h"

namespace Quenvar::Music {
namespace {

/// With no server set, as the game ships, nothing is wrong: a tour of every screen writes nothing to the
/// error stream, where only what went wrong belongs.
class OfflineQuiet : public TabsGame {
protected:
    /// Lines the log would put on the error stream: everything but its traces.
    std::vector<std::string> written;

    void StartListening(const Options& options) {
        Start(options);
        // The driver's own sink goes on hearing everything, so that a fault still fails the command.
        auto driverSink = std::make_shared<Log::Sink>(Log::SetSink({}));
        Log::SetSink([this, driverSink](Log::Level level, std::string_view line) {
            if (level != Log::Level::Info) written.emplace_back(line);
            (*driverSink)(level, line);
        });
        Run("until HomeTab");
        Run("wait 1.2");
    }
    void Visit(const std::string& button, double seconds = 1) {
        Run("tap " + button);
        Run(fmt::format("wait {}", seconds));
    }
};

TEST_F(OfflineQuiet, ATourOfEveryTabWritesNothingToTheErrorStream) {
    StartListening({});
    Visit("MusicButton");
    // The Video tab waits for its catalogue, says so, and asks again.
    Visit("YoutubeButton", 22);
    Visit("HostSongTabButton");
    Visit("MyListTabButton");
    Visit("LibraryButton");
    Visit("UploadButton", 2);
    Run("back");
    Run("wait 0.6");
    Visit("SettingButton");
    Visit("HomeButton");
    Visit("AddGoldButton");
    Run("back");
    Run("wait 0.6");
    EXPECT_EQ(written, std::vector<std::string>{});
}

TEST_F(OfflineQuiet, TheSmallMenuWritesNothingToTheErrorStreamEither) {
    StartListening({.memoryMegabytes = "1024"});
    for (const char* button : {"MusicButton", "StoreButton", "SettingButton", "HomeButton"}) Visit(button);
    EXPECT_EQ(written, std::vector<std::string>{});
}

}  // namespace
}  // namespace Quenvar::Music
