#include <cstdio>
#include <cstdlib>

#include "RunGame.h"
#include "core/services/PreserveSetting.h"
#include "engine/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/GamePlaySysSceneMgr.h"
#include "gameplay/Tile.h"
#include "menu/MainMenuSysUI.h"

namespace Quenvar::Music {
namespace {

/// Not a check but pictures to look at: the Home song from its start panel to its result, in the
/// language of PLAY_LOOK_LANGUAGE ("vi" or English) and the tile skin of PLAY_LOOK_SEED's draw, saved as
/// play-<language>-<seed>-<moment>.png in the temporary folder: the start panel, the countdown, tiles
/// falling, the pause note, each new star or crown with its background, the endless burst, and the result.
class PlayScreensLook : public RunGame {};

TEST_F(PlayScreensLook, DISABLED_ShotsOfTheHomeSongToItsResult) {
    const char* language = std::getenv("PLAY_LOOK_LANGUAGE");
    const char* seed = std::getenv("PLAY_LOOK_SEED");
    std::string lang = language ? language : "en";
    BootToMenu({"720x1280", "", {}});
    if (lang == "vi") {
        PreserveSetting::GetInstance().SetLanguage(1);
        Menu().View()->RefreshGameLanguage();
    }
    Run("wait 1.5");
    auto shot = [&](const std::string& moment) {
        Run(fmt::format("shot {}/play-{}-{}-{}.png", std::filesystem::temp_directory_path().string(), lang,
                        seed ? seed : "0", moment));
    };
    if (seed) Random::Seed(std::uint64_t(std::atoi(seed)));
    Run("tap PlaySongButton");
    Run("until StartBtn");
    Run("wait 0.8");
    shot("start");
    Run("tap StartBtn");
    Run("wait 1.3");
    shot("countdown");
    for (int frame = 0; frame < 400 && GamePlaySys::currentState != GamePlayState::Play; ++frame)
        Run("wait 0.016");
    Run("autoplay 4");
    shot("falling");
    // Away and back while a tile is low on the screen: the run waits for it, and says so.
    for (int i = 0; i < 120; ++i) {
        Run("autoplay 0.05");
        auto* scene = Play().SceneMgr();
        bool low = false;
        auto [first, end] = scene->ShownRows();
        for (int row = first; row < end; ++row)
            for (auto& tile : scene->Tiles()[std::size_t(row)])
                if (tile && tile->TrueTile() && tile->CheckBottom() &&
                    tile->Object().WorldPosition().y < scene->PlayCamera()->WorldPosition().y + 1)
                    low = true;
        if (low) break;
    }
    Run("pause");
    Run("resume");
    Run("wait 0.4");
    shot("pause");
    // The tile it waits for, tapped.
    auto* scene = Play().SceneMgr();
    for (int row = 0; row < scene->RowCount(); ++row)
        for (auto& tile : scene->Tiles()[std::size_t(row)])
            if (tile && tile->TriggerState() == TileTriggerState::Pause) {
                Vec3 at = tile->Object().WorldPosition();
                Vec2 pixel = Camera::Main()->WorldToScreen({at.x, at.y + 1});
                Run(fmt::format("down 0 {} {}", pixel.x, pixel.y));
                Run("up 0");
            }
    std::printf("tile skin %d\n", Play().SceneMgr()->BgIndex());
    // PLAY_LOOK_SHORT stops here, for a look at another tile skin.
    if (std::getenv("PLAY_LOOK_SHORT")) return;
    int star = 0;
    for (int step = 0; step < 2000 && star < 6; ++step) {
        if (Run("autoplay 0.1")["ended"]) break;
        int now = State()["stars"];
        if (now != star) {
            star = now;
            Run("autoplay 0.9");
            shot(fmt::format("star{}", star));
            if (star == 3) {
                for (int i = 0; i < 60 && !Shows("EndlessAnim"); ++i) Run("wait 0.05");
                Run("wait 0.3");
                shot("endless");
            }
        }
    }
    PlayThenMiss(0);
    shot("result");
}

}  // namespace
}  // namespace Quenvar::Music
