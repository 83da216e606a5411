/*
 * Times the frames of a finger-dragged song list at two lengths, using the tab's own template and
 * made-up songs. MusicList starts the engine on a host whose renderer discards its draw lists,
 * builds the screen and takes it down again in its destructor. ScrollFrames then moves the finger,
 * runs the timed frames and fills the counters.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <map>

#include "BenchHost.h"
#include "core/widgets/WidgetComponents.h"
#include "data/StaticData.h"
#include "engine/Engine.h"
#include "engine/anim/AnimComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/list/ListComponents.h"
#include "engine/ui/list/VirtualList.h"
#include "menu/MenuComponents.h"
#include "menu/MusicTabUI.h"
#include "menu/lists/MusicEntry.h"

// A scrolling frame of the Music tab should cost what is on screen, not how many songs it lists: compare
// the per-frame times of MusicTabScrollFrame/30 and MusicTabScrollFrame/10000 from the same run.

namespace Quenvar::Music {
namespace {

/// The Music tab from its template, listing `rows` songs of one level, every one of them the player's.
struct MusicList {
    // Declared first so that it is destroyed last, after the destructor has stopped the engine
    // running on it.
    BenchHost<> host;
    std::unique_ptr<MusicTabUI> tab;
    VirtualList* list = nullptr;

    explicit MusicList(int rows) {
        Engine::Start(host);
        RegisterRenderComponents();
        RegisterUiComponents();
        RegisterListComponents();
        RegisterAnimComponents();
        RegisterWidgetComponents();
        RegisterMenuComponents();
        SceneObject::Create("EventSystem")->Add<EventSystem>();
        auto canvas = SceneObject::Create("Canvas");
        canvas->Add<CanvasScaler>()->SetReferenceResolution({720, 1280});
        canvas->Add<Canvas>();

        Data::UserData player;
        std::vector<Data::GameSongsConfigData> songs;
        for (int i = 0; i < rows; ++i) {
            Data::GameSongsConfigData song;
            song.id = i + 1;
            song.songName = fmt::format("A song of the list, number {}", i + 1);
            // Remainders vary the rows: i = 100 gives id 101, Composer 3, difficulty 1 and a
            // highest star of 2.
            song.authur = fmt::format("Composer {}", i % 97);
            song.difficultLevel = 1 + i % 4;
            songs.push_back(song);
            player.songsOwner.songsOwner.emplace_back(song.id, Data::SongUnlockType::SongUnlockType_Level);
            player.songsOwner.songsOwner.back().highestStar = i % 7;
        }
        Data::StaticData::Current().userData = player;
        tab = std::make_unique<MusicTabUI>(Templates::Instantiate("Prefabs/MainMenuSys/MusicTab", canvas),
                                           nullptr);
        tab->InitLevelData({{0, songs}});
        list = tab->LevelList()->List();
        // Run before the timed loop, so the cost of the first ten frames stays out of the result.
        for (int i = 0; i < 10; ++i) Engine::RunFrame(1.0 / 60);
    }
    ~MusicList() {
        // The tab goes while the engine still runs, and list must not be used after this.
        tab.reset();
        Data::StaticData::Current().userData.reset();
        Engine::Stop();
    }
};

void MusicTabScrollFrame(benchmark::State& state) {
    MusicList screen(int(state.range(0)));
    // The finger starts at y = 1100 and climbs 15 a frame; after 46 frames it is at 410, where
    // another step would pass 400, so it turns back.
    ScrollFrames(state, screen.host, *screen.list, 360, 400, 1100);
}
BENCHMARK(MusicTabScrollFrame)->Arg(30)->Arg(10000);

}  // namespace
}  // namespace Quenvar::Music
