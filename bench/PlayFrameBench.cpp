#include <benchmark/benchmark.h>

#include <cmath>
#include <stdexcept>

#include "../tests/support/FakeHost.h"
#include "../tests/support/TempDir.h"
#include "core/app/GameStart.h"
#include "core/app/QGameCore.h"
#include "data/StaticData.h"
#include "data/records/UserData.h"
#include "engine/audio/AudioClip.h"
#include "engine/host/Settings.h"
#include "gameplay/GamePlaySys.h"
#include "gameplay/GamePlaySysSceneMgr.h"
#include "gameplay/GamePlaySysUI.h"
#include "gameplay/Tile.h"

namespace Quenvar::Music {
namespace {

constexpr double Frame = 1.0 / 60;
/// Seconds of song that the measured frames play through; the level goes on far beyond.
constexpr double SongSeconds = 45;

/// The game on a host that draws into lists, playing a level of `rows` rows 0.3 s apart (four tiles each,
/// every fourth row a long one) to a silent song.
struct Run {
    TempDir storage;
    Settings saved = Settings::Current();
    FakeHost host;

    explicit Run(int rows) {
        Settings::Current().Set("DATA_DIR", storage.Path().string());
        Engine::Start(host);
        GameStart::Start();
        // The boot screen opens the menu once the content is ready; the run starts from there.
        for (int i = 0; i < 600 && QGameCore::GetInstance().CurSubSys() != ESubSys::MAINMENU_SYS; ++i)
            Step(1);
        Level level;
        level.songData.ID = 1;
        level.defaultSize = 6;
        for (int i = 0; i < rows; ++i) {
            float at = 2 + 0.3f * float(i);
            bool held = i % 4 == 3;
            level.noteData.push_back(
                {held ? NodeType::LongTile : NodeType::ShortTile, at, at, held ? 0.6f : 0.3f, 2});
        }
        std::vector<float> silence(std::size_t(SongSeconds * 8000) + 8000, 0.0f);
        auto clip = AudioClip::FromSamples(std::move(silence), 8000, 1, "silence");
        auto request = std::make_shared<GamePlaySysPara>(true, 1, 1, clip, "", level, 0, "", 0,
                                                         GameMode::Original, GameType::Local, true, 0);
        GameEvent event(EventMainType::ChangeSys, request);
        QGameCore::GetInstance().GetEventMgr().SendEvent(event);
        Step(3);
        // Nothing is tapped: disarmed, no tile ends the run, and every one still crosses both zones.
        for (auto& row : Play().SceneMgr()->Tiles())
            for (auto& tile : row) tile->CancelCheck();
        Play().SysUI()->OnStart();
        for (int i = 0; i < 600 && GamePlaySys::currentState != GamePlayState::Play; ++i) Step(1);
        if (GamePlaySys::currentState != GamePlayState::Play)
            throw std::runtime_error("the run did not start");
    }
    ~Run() {
        Engine::Stop();
        Settings::Current() = saved;
    }
    static GamePlaySys& Play() { return *QGameCore::GetInstance().GetSubSys<GamePlaySys>(); }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            host.seconds += Frame;
            Engine::RunFrame(Frame);
        }
    }
};

/// One frame of play: the camera's swept climb, the judging, the holds and the drawing. A level twenty
/// times longer shows the same rows, so its frame must cost the same.
void PlayFrame(benchmark::State& state) {
    Run run(int(state.range(0)));
    for (auto _ : state) run.Step(1);
    state.counters["tiles"] = double(4 * state.range(0));
    state.counters["triangles"] = double(run.host.renderer.lastTriangles);
    auto [first, end] = Run::Play().SceneMgr()->ShownRows();
    state.counters["rowsShown"] = double(end - first);
    if (GamePlaySys::currentState != GamePlayState::Play)
        state.SkipWithError("the run ended during the frames");
}
BENCHMARK(PlayFrame)
    ->Arg(150)
    ->Arg(3000)
    ->Iterations(int(SongSeconds * 60) - 300)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quenvar::Music
