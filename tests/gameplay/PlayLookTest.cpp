/*
 * Plays a packaged song by touch on the headless host and saves pictures of chosen moments of the
 * run. The package's audio and level go to the play screen, then a frame loop lets AutoPlayer
 * touch before each step and looks at the scene after it. Each moment has a flag set along with
 * its shot, so it is shot once, and the loop ends when all the flags are set. The DISABLED_ prefix
 * keeps the test out of ordinary runs.
 */
#include <cstdio>

#include "PlayFixture.h"
#include "data/level/LevelFile.h"
#include "data/tables/LocalDataManager.h"
#include "engine/io/Package.h"
#include "gameplay/FxTapPool.h"
#include "gameplay/GiftTile.h"

namespace Quenvar::Music {
namespace {

/// A built song package: its audio and its level.
std::pair<AudioClip, Level> Song(int id) {
    auto package =
        Package::Open(Settings::Current().AssetsDir() / "StreamingAssets" / "levels" / std::to_string(id));
    if (!package) throw std::runtime_error("no song package");
    auto clip = AudioClip::FromBytes(*package->Load(std::to_string(id), AssetKind::Audio));
    auto level = LevelFile::Parse(*package->Load(std::to_string(id), AssetKind::Text));
    return {*clip, *level};
}

class Look : public PlayFixture {
protected:
    Look() : PlayFixture({720, 1280}) {}
};

/// Not a check but pictures to look at: a built song played by touch, shot as tiles fall, as a long tile
/// is held, as a Perfect burst shows and as a gift box comes, saved in the temporary folder.
TEST_F(Look, DISABLED_ShotsOfARun) {
    auto [clip, level] = Song(3);
    // A gift table of a single row, rate 99 and 10 gold, is handed over before Enter builds the
    // run.
    Data::LocalDataManager::GetInstance().OnTextFileLoaded(
        "playgiftconfig", "id;rate;rewardType;rewardCount\n1;99;RewardType_Gold;10\n");
    Enter(level, clip);
    auto folder = std::filesystem::temp_directory_path();
    host.Shot(folder / "play-start.png");
    Start();
    AutoPlayer player(host);
    auto shoot = [&](const char* name) {
        auto file = folder / (std::string("play-") + name + ".png");
        host.Shot(file);
        std::printf("saved %s at %.2f s, score %d\n", file.c_str(), Play().SongTime(), Play().CurrentScore());
    };
    bool falling = false, holding = false, burst = false, gift = false;
    // The 60 s bound ends the loop even when one of the moments never comes.
    while (GamePlaySys::currentState == GamePlayState::Play && Play().SongTime() < 60 &&
           !(falling && holding && burst && gift)) {
        player.Touch();
        host.Step();
        if (!falling && Play().SongTime() > 9) {
            shoot("falling");
            falling = true;
        }
        for (auto& row : Scene().Tiles())
            for (auto& tile : row)
                if (auto held = tile->Get<LongTile>();
                    !holding && held && held->IsHold() && held->BarHeight() > 4) {
                    shoot("hold");
                    holding = true;
                }
        // A burst must be showing now: the Perfect count alone stays at 3 or more long after a
        // burst has faded.
        if (!burst && Play().PerfectCount() >= 3 && FxTapPool::Instance()->ShowingCount() > 0 &&
            Play().SongTime() > 12) {
            host.Step(2);
            shoot("perfect");
            burst = true;
        }
        for (auto& box : Scene().GiftBoxes()) {
            // A box more than 3 units above the camera's centre is passed over and looked at again
            // in the next frame.
            if (gift || !box->Object().ActiveInHierarchy() ||
                box->Object().WorldPosition().y > Camera::Main()->Object().WorldPosition().y + 3)
                continue;
            shoot("gift");
            gift = true;
            Vec3 at = box->Object().WorldPosition();
            Vec2 pixel = PixelOf({at.x, at.y});
            // AutoPlayer hands out fingers 0 to 5, so finger 9 cannot disturb a tile it is
            // holding.
            host.Down(9, pixel.x, pixel.y);
            host.Step();
            host.Up(9);
            // The tiles keep falling while the box opens, so the player must go on touching them
            // or a missed one would end the run.
            for (int i = 0; i < 34; ++i) {
                player.Touch();
                host.Step();
            }
            shoot("gift-open");
        }
    }
}

}  // namespace
}  // namespace Quenvar::Music
