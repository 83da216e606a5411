#include "RunGame.h"
#include "data/level/LevelFile.h"
#include "data/tables/GameSongsConfigDataMap.h"
#include "data/tables/LocalDataManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/host/Settings.h"
#include "engine/io/Package.h"

namespace Quenvar::Music {
namespace {

using BuiltInSongs = RunGame;

/// Seconds of each song played: its opening, well within the first pass of every one.
constexpr double PlayedSeconds = 15;
/// Play begins on a tile coming down: the first meets the line this soon, so no run opens on empty lanes.
constexpr double FirstTileWithin = 2.5;

/// Every built-in song's first pass, tapped by touches alone 80 ms before each beat, or 63 to 80 ms after
/// it (a touch comes with the first frame at or past its moment): every tap is Perfect, so the combo holds
/// every note. And every one starts at once: its first tile meets the line soon after the countdown.
TEST_F(BuiltInSongs, EveryFirstPassStartsAtOnceAndIsPerfectWithinEightyMillisecondsOfEachBeat) {
    Boot();
    const auto& songs = *Data::LocalDataManager::GetLocalDataMap<Data::GameSongsConfigDataMap>();
    ASSERT_GE(songs.datas.size(), 10u);
    bool early = true;
    for (const auto& song : songs.datas) {
        auto package = Package::Open(Settings::Current().AssetsDir() / "StreamingAssets" / "levels" /
                                     std::to_string(song.id));
        ASSERT_TRUE(package) << "song " << song.id;
        auto clip = AudioClip::FromBytes(*package->Load(std::to_string(song.id), AssetKind::Audio));
        auto level = LevelFile::Parse(*package->Load(std::to_string(song.id), AssetKind::Text));
        ASSERT_TRUE(clip && level) << "song " << song.id;
        const int notes = int(level->noteData.size());
        auto request = std::make_shared<GamePlaySysPara>(true, song.id, song.difficultLevel, *clip, "",
                                                         *level, song.unlockLevel, "", 0, GameMode::Original,
                                                         GameType::Official, true, 0);
        request->forceChange = true;
        GameEvent event(EventMainType::ChangeSys, request);
        QGameCore::GetInstance().GetEventMgr().SendEvent(event);
        Run("until StartBtn");
        Run("wait 0.5");
        Run("tap StartBtn");
        for (int frame = 0; frame < 400 && GamePlaySys::currentState != GamePlayState::Play; ++frame)
            Run("wait 0.016");
        ASSERT_EQ(GamePlaySys::currentState, GamePlayState::Play) << song.songName;
        // A row lies its note's time up the lanes, and the camera climbs a song second a second.
        EXPECT_LE(Play().Para()->level->noteData.front().posY, FirstTileWithin)
            << song.songName << " opens on empty lanes";
        std::string offset = early ? "-80" : "63";
        ASSERT_FALSE(Run(fmt::format("autoplay {} {}", PlayedSeconds, offset))["ended"])
            << song.songName << " at " << offset << " ms";
        nlohmann::json state = State();
        EXPECT_GT(state["notes"].get<int>(), 3) << song.songName;
        EXPECT_LT(state["notes"].get<int>(), notes) << song.songName << " is still in its first pass";
        EXPECT_EQ(state["combo"], state["notes"])
            << song.songName << ", touched " << offset << " ms from each beat";
        early = !early;
    }
}

}  // namespace
}  // namespace Quenvar::Music
