#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "core/app/GameStart.h"
#include "core/app/QGameCore.h"
#include "core/services/Constant.h"
#include "data/StaticData.h"
#include "data/records/UserData.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Settings.h"
#include "engine/io/Preferences.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/GamePlayHooks.h"
#include "gameplay/GamePlaySys.h"
#include "gameplay/GamePlaySysSceneMgr.h"
#include "gameplay/GamePlaySysUI.h"
#include "gameplay/LongTile.h"
#include "gameplay/ShortTile.h"
#include "gameplay/Tile.h"
#include "gameplay/TileTriggerController.h"
#include "support/TempDir.h"

namespace Quenvar::Music {

/// A level of notes at the given times, each a shortest gap long, with the scale of a generated level
/// (twenty shortest gaps), so that a short tile is 4.508 units tall.
inline Level LevelOf(std::vector<float> times, float gap = 0.3f, float speedCrown = 0.1f) {
    Level level;
    level.songData.ID = 1;
    level.songData.speedCrown = speedCrown;
    level.defaultSize = gap * 20;
    for (float time : times) level.noteData.push_back({NodeType::ShortTile, time, time, gap, 1});
    return level;
}

/// A quiet tone, `seconds` long, for a song.
inline AudioClip Tone(double seconds) {
    constexpr int Rate = 48000;
    std::vector<float> samples(std::size_t(seconds * Rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.1f * float(std::sin(2 * 3.14159265 * 440 * double(i) / Rate));
    return AudioClip::FromSamples(std::move(samples), Rate, 1, "tone");
}

/// The whole game on the headless host, with a player who has lives, ready to play a song: the core
/// registers the play screen, which loads the play scene when a song is sent to it.
class PlayFixture : public testing::Test {
protected:
    TempDir storage;
    Settings saved = Settings::Current();
    HeadlessHost host;

    /// A small window of the phone's shape by default: what the tests look at does not need the pixels.
    explicit PlayFixture(Host::Size window = {360, 640}) : host(window) {
        Settings::Current().Set("DATA_DIR", storage.Path().string());
        Engine::Start(host);
        // A player who accepted the terms long ago: nothing stands between the menu and the runs.
        Preferences::Current().SetInt(Constant::POLICY_KEY, 1);
        GameStart::Start();
        // The boot screen opens the menu once the content is ready; the runs start from there.
        for (int i = 0; i < 600 && QGameCore::GetInstance().CurSubSys() != ESubSys::MAINMENU_SYS; ++i)
            host.Step();
        Data::UserData player;
        player.life = 5;
        Data::StaticData::Current().userData = player;
    }
    ~PlayFixture() override {
        Engine::Stop();
        Data::StaticData::Current().userData.reset();
        Settings::Current() = saved;
    }

    /// Plays without endless passes. The game clock turns them on each second while there is a player,
    /// so the player goes first.
    static void EndlessOff() {
        Data::StaticData::Current().userData.reset();
        Preferences::Current().SetInt(Constant::RC_ENDLESS_MODE, 0);
    }

    static GamePlaySys& Play() { return *QGameCore::GetInstance().GetSubSys<GamePlaySys>(); }
    static GamePlaySysSceneMgr& Scene() { return *Play().SceneMgr(); }

    /// Sends the song to the play screen and runs frames until the run is built.
    void Enter(Level level, AudioClip clip, GameType type = GameType::Official) {
        auto request =
            std::make_shared<GamePlaySysPara>(true, level.songData.ID, 1, std::move(clip), "",
                                              std::move(level), 0, "", 0, GameMode::Original, type, true, 0);
        // Entered again for each song, even while it is the current screen.
        request->forceChange = true;
        GameEvent event(EventMainType::ChangeSys, request);
        QGameCore::GetInstance().GetEventMgr().SendEvent(event);
        for (int i = 0; i < 10 && !Play().Built(); ++i) host.Step();
        ASSERT_TRUE(Play().Built());
    }

    /// Taps the start button and runs the countdown out: play begins in this frame.
    void Start() {
        Play().SysUI()->OnStart();
        for (int i = 0; i < 400 && GamePlaySys::currentState != GamePlayState::Play; ++i) host.Step();
        ASSERT_EQ(GamePlaySys::currentState, GamePlayState::Play);
    }

    /// Frames of `seconds` each until the song is heard at `songSeconds` or beyond.
    void RunToSong(double songSeconds, double frame = HeadlessHost::FrameSeconds) {
        while (Play().SongTime() + 1e-9 < songSeconds && GamePlaySys::currentState == GamePlayState::Play)
            host.Stall(frame);
    }

    /// The window pixel of a point of the world, through the play camera.
    static Vec2 PixelOf(Vec2 world) { return Camera::Main()->WorldToScreen(world); }

    /// A touch on `tile`, `above` units over its lower edge.
    void Press(const Tile& tile, int finger = 0, float above = 1.0f) {
        Vec3 at = tile.Object().WorldPosition();
        Vec2 pixel = PixelOf({at.x, at.y + above});
        host.Down(finger, pixel.x, pixel.y);
    }
    void Tap(const Tile& tile, int finger = 0) {
        Press(tile, finger);
        host.Step();
        host.Up(finger);
    }

    static Tile& TrueTile(int row) {
        Scene().Row(row);
        return *Scene().GetTrueTile(row, -1);
    }
};

}  // namespace Quenvar::Music

namespace Quenvar::Music {

/// Plays by touch alone, as a player who never misses: each true tile is pressed in the first frame it is
/// Perfect, a short tile is let go the next frame and a long one once it has paid.
class AutoPlayer {
public:
    explicit AutoPlayer(HeadlessHost& host) : host(host) {}

    /// Looks at the rows around the judging line and presses or lets go; call it before each frame.
    void Touch() {
        auto& scene = *QGameCore::GetInstance().GetSubSys<GamePlaySys>()->SceneMgr();
        for (auto it = held.begin(); it != held.end();) {
            auto long_ = it->tile->Get<LongTile>();
            if (!it->tile || !long_ || it->tile->WasAddScore()) {
                host.Up(it->finger);
                free.push_back(it->finger);
                it = held.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& row : scene.Tiles()) {
            for (auto& tile : row) {
                if (!tile || !tile->TrueTile() || tile->WasAddScore() || !tile->Object().ActiveInHierarchy())
                    continue;
                if (tile->TriggerState() != TileTriggerState::Perfect) continue;
                if (IsHeld(tile) || free.empty()) continue;
                int finger = free.back();
                free.pop_back();
                Vec3 at = tile->Object().WorldPosition();
                Vec2 pixel = Camera::Main()->WorldToScreen({at.x, at.y + 0.6f});
                host.Down(finger, pixel.x, pixel.y);
                held.push_back({tile, finger});
            }
        }
    }

private:
    struct Press {
        Ref<Tile> tile;
        int finger;
    };
    bool IsHeld(const Ref<Tile>& tile) const {
        for (auto& press : held)
            if (press.tile == tile) return true;
        return false;
    }
    HeadlessHost& host;
    std::vector<Press> held;
    std::vector<int> free{0, 1, 2, 3, 4, 5};
};

}  // namespace Quenvar::Music
