/*
 * Times three kinds of work on the same scrolling list, with 20 and with 200 rows: a frame without
 * input, a frame with a finger dragging, and a forced layout pass with no frame around it. Each
 * benchmark builds its own SongList before the timed loop, so creating the rows is not measured.
 * The list owns the host, and its destructor stops the engine.
 */
#include <benchmark/benchmark.h>

#include <deque>

#include "BenchHost.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Quenvar {
namespace {

/// A menu-like screen: a list of `rows` song rows (card, title, artist, play button) in a scroll view.
struct SongList {
    BenchHost<> host;
    Ref<SceneObject> content;
    Ref<ScrollView> view;

    explicit SongList(int rows) {
        auto list = StartListScreen(host);
        auto viewport = SceneObject::Create("Viewport", list);
        RectTransform::Of(*viewport).Fill();
        content = SceneObject::Create("Content", viewport);
        RectTransform& rect = RectTransform::Of(*content);
        // Anchored along the top edge with the pivot there too, the content takes the viewport's
        // width and grows downwards as rows are added.
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, 0});
        auto group = content->Add<VerticalLayoutGroup>();
        group->SetChildForceExpand(true, false);
        group->SetSpacing(12);
        // The height follows from the rows: 20 of them need 20 * 140 + 19 * 12 = 3028 units.
        content->Add<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::Fit::PreferredSize);
        for (int i = 0; i < rows; ++i) {
            auto row = SceneObject::Create(fmt::format("Row{}", i), content);
            row->Add<LayoutElement>()->SetPreferredHeight(140);
            row->Add<UiImage>()->SetColor({1, 1, 1, 0.07f});
            for (auto [name, text, y] :
                 {std::tuple{"Title", "A song title", 24.0f}, {"Artist", "Somebody", -24.0f}}) {
                auto label = SceneObject::Create(name, row);
                RectTransform::Of(*label).SetSizeDelta({400, 40});
                RectTransform::Of(*label).SetAnchoredPosition({-100, y});
                label->Add<Label>()->SetText(fmt::format("{} {}", text, i));
            }
            auto play = SceneObject::Create("PlayButton", row);
            RectTransform::Of(*play).SetSizeDelta({120, 96});
            RectTransform::Of(*play).SetAnchoredPosition({250, 0});
            play->Add<UiImage>()->SetColor(Color::Hex(0x35E0FF));
            play->Add<Button>();
        }
        view = list->Add<ScrollView>();
        view->SetHorizontal(false);
        // These frames run before any timing, which keeps the first layout of the new rows out of
        // the figures.
        for (int i = 0; i < 10; ++i) Engine::RunFrame(1.0 / 60);
    }
    ~SongList() { Engine::Stop(); }
};

void UiIdleFrame(benchmark::State& state) {
    SongList screen(int(state.range(0)));
    for (auto _ : state) Engine::RunFrame(1.0 / 60);
}
BENCHMARK(UiIdleFrame)->Arg(20)->Arg(200);

void UiDragFrame(benchmark::State& state) {
    SongList screen(int(state.range(0)));
    // From 1000 the finger moves 15 a frame to 295, 47 moves later, then jumps back to 1000 in one
    // move while still down.
    float y = 1000;
    screen.host.Finger(HostEvent::Kind::PointerDown, 300, y);
    for (auto _ : state) {
        // Up and down the list, a finger's travel a frame.
        y = y < 300 ? 1000 : y - 15;
        screen.host.Finger(HostEvent::Kind::PointerMove, 300, y);
        Engine::RunFrame(1.0 / 60);
    }
}
BENCHMARK(UiDragFrame)->Arg(20)->Arg(200);

void UiLayoutRebuild(benchmark::State& state) {
    SongList screen(int(state.range(0)));
    for (auto _ : state) Layout::ForceRebuild(RectTransform::Of(*screen.content));
}
BENCHMARK(UiLayoutRebuild)->Arg(20)->Arg(200);

}  // namespace
}  // namespace Quenvar
