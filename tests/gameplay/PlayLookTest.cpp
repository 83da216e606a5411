#include <cstdio>

#include "PlayFixture.h"
#include "data/level/LevelFile.h"
#include "engine/io/Package.h"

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
/// is held and as a Perfect burst shows, saved in the temporary folder.
TEST_F(Look, DISABLED_ShotsOfARun) {
    auto [clip, level] = Song(3);
    Enter(level, clip);
    auto folder = std::filesystem::temp_directory_path();
    host.Shot(folder / "play-start.png");
    Start();
    AutoPlayer player(host);
    std::vector<double> moments = {8.0, 9.2, 12.5, 15.0, 20.0};
    int shot = 0;
    for (double moment : moments) {
        while (Play().SongTime() < moment && GamePlaySys::currentState == GamePlayState::Play) {
            player.Touch();
            host.Step();
        }
        auto file = folder / ("play-" + std::to_string(shot++) + ".png");
        host.Shot(file);
        std::printf("saved %s at %.2f s, score %d\n", file.c_str(), Play().SongTime(), Play().CurrentScore());
    }
}

}  // namespace
}  // namespace Quenvar::Music
