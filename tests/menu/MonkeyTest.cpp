#include <fmt/format.h>

#include <cstdlib>

#include "engine/host/music/SongFolder.h"
#include "menu/MenuGame.h"
#include "support/LoopbackServer.h"

namespace Quenvar::Music {
namespace {

std::string FromEnvironment(const char* name, const char* otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? value : otherwise;
}

/// The two menu shapes: the device's real memory, and a device of 1 GB.
class Monkey : public MenuGame, public testing::WithParamInterface<const char*> {
protected:
    Monkey() {
        // The device's songs, odd ones included, and every server on a loopback peer that knows the
        // region and little else, so that most requests fail as they would offline.
        Set("QUENVAR_MUSIC_DIR", SongFolder::Get().Root().string());
        peer.Serve("/json", R"({"countryCode":"VN"})");
        for (const char* address : {"QUENVAR_API_URL", "QUENVAR_WEB_APP_URL", "QUENVAR_VIDEO_SITE_URL",
                                    "QUENVAR_VIDEO_API_URL", "QUENVAR_SUGGEST_URL", "QUENVAR_REGION_URL"})
            Set(address, peer.Url());
        Set("QUENVAR_NOW", "1800000000");
    }

    LoopbackServer peer;
};

// A seeded run of random actions on every screen it reaches; QUENVAR_MONKEY_ACTIONS and
// QUENVAR_MONKEY_SEED make it longer or another one.
TEST_P(Monkey, NothingFaultsNoBalanceGoesNegativeAndTheTabBarIsAlwaysWithinReach) {
    BootToMenu({"180x320", GetParam(), {}});
    Run(fmt::format("monkey {} {}", FromEnvironment("QUENVAR_MONKEY_ACTIONS", "300"),
                    FromEnvironment("QUENVAR_MONKEY_SEED", "1")));
}

INSTANTIATE_TEST_SUITE_P(MenuShapes, Monkey, testing::Values("", "1024"));

}  // namespace
}  // namespace Quenvar::Music
