#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

#include "../tests/support/FakeHost.h"
#include "../tests/support/TempDir.h"
#include "ProcessMemory.h"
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
/// Seconds of song that the measured frames play through: within the short level, whose 100 rows span
/// 30 s; the long one goes on far beyond.
constexpr double SongSeconds = 25;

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
        bootMegabytes = ProcessMegabytes("VmHWM");
        Level level;
        level.songData.ID = 1;
        level.defaultSize = 6;
        for (int i = 0; i < rows; ++i) {
            float at = 2 + 0.3f * float(i);
            bool held = i % 4 == 3;
            level.noteData.push_back(
                {held ? NodeType::LongTile : NodeType::ShortTile, at, at, held ? 0.6f : 0.3f, 2});
        }
        std::vector<float> silence(std::size_t((SongSeconds + 15) * 8000), 0.0f);
        auto clip = AudioClip::FromSamples(std::move(silence), 8000, 1, "silence");
        auto send = [&](Level played) {
            auto request = std::make_shared<GamePlaySysPara>(true, 1, 1, clip, "", std::move(played), 0, "",
                                                             0, GameMode::Original, GameType::Local, true, 0);
            request->forceChange = true;
            GameEvent event(EventMainType::ChangeSys, request);
            QGameCore::GetInstance().GetEventMgr().SendEvent(event);
            for (int i = 0; i < 10 && !Play().Built(); ++i) Step(1);
            if (!Play().Built()) throw std::runtime_error("the run was not built");
        };
        // A first run loads the play scene; the level is then built within its request.
        Level first = level;
        first.noteData.resize(1);
        send(first);
        auto asked = std::chrono::steady_clock::now();
        send(level);
        buildSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
        Play().SysUI()->OnStart();
        for (int i = 0; i < 600 && GamePlaySys::currentState != GamePlayState::Play; ++i) Step(1);
        if (GamePlaySys::currentState != GamePlayState::Play)
            throw std::runtime_error("the run did not start");
    }
    /// From the request to the laid-out rows, in the loaded play scene.
    double buildSeconds = 0;
    /// The process's peak once the menu showed, before any run.
    double bootMegabytes = 0;

    ~Run() {
        Engine::Stop();
        Settings::Current() = saved;
    }
    static GamePlaySys& Play() { return *QGameCore::GetInstance().GetSubSys<GamePlaySys>(); }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Nothing is tapped: the rows in view are disarmed, so no tile ends the run, and every one
            // still crosses both zones.
            auto play =
                QGameCore::Exists() ? QGameCore::GetInstance().GetSubSys<GamePlaySys>() : Ref<GamePlaySys>();
            if (auto* scene = play ? play->SceneMgr() : nullptr) {
                auto [first, end] = scene->ShownRows();
                for (int row = first; row < end; ++row)
                    for (auto& tile : scene->Tiles()[std::size_t(row)]) tile->CancelCheck();
            }
            host.seconds += Frame;
            Engine::RunFrame(Frame);
        }
    }
};

/// One frame of play: the camera's swept climb, the judging, the holds and the drawing. A level 36 times
/// longer shows the same rows, so its frame must cost the same (at most 1.2 times as much), under 1 ms;
/// its build must take under 250 ms, and the whole process stay under 200 MB.
void PlayFrame(benchmark::State& state) {
    Run run(int(state.range(0)));
    for (auto _ : state) run.Step(1);
    state.counters["tiles"] = double(4 * state.range(0));
    state.counters["triangles"] = double(run.host.renderer.lastTriangles);
    auto [first, end] = Run::Play().SceneMgr()->ShownRows();
    state.counters["rowsShown"] = double(end - first);
    state.counters["buildMs"] = run.buildSeconds * 1000;
    state.counters["peakMB"] = ProcessMegabytes("VmHWM");
    state.counters["bootMB"] = run.bootMegabytes;
    if (GamePlaySys::currentState != GamePlayState::Play)
        state.SkipWithError("the run ended during the frames");
}
BENCHMARK(PlayFrame)->Arg(100)->Arg(3600)->Iterations(int(SongSeconds * 60))->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quenvar::Music
