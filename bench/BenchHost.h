#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>

#include "../tests/support/FakeHost.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace Quenvar {

/// Builds each frame's draw list and throws it away, so a benchmark measures what a frame costs before
/// the GPU.
class ListOnlyRenderer : public Renderer {
public:
    ListOnlyRenderer() { frame.SetBounds(720, 1280); }
    int Width() const override { return 720; }
    int Height() const override { return 1280; }
    void Clear(Color) override {}
    void Draw(DrawList&) override {}
    Image ReadPixels() override { return {}; }
    int LastBatchCount() const override { return 0; }
};

/// A 720×1280 host with no window, no sound and a clock that moves only when told to, for benchmarks.
template <class FrameRenderer = ListOnlyRenderer>
class BenchHost : public FakeHostWith<FrameRenderer> {
public:
    /// Queues a finger event at (x, y) in pixels.
    void Finger(HostEvent::Kind kind, float x, float y) {
        HostEvent event;
        event.kind = kind;
        event.x = x;
        event.y = y;
        this->events.push_back(std::move(event));
    }
};

/// Starts the engine on `host`, with pointer events and a canvas scaled as the menu's is, and makes a card
/// named "List" over the whole canvas for a list to go in. The caller stops the engine.
inline Ref<SceneObject> StartListScreen(Host& host) {
    Engine::Start(host);
    SceneObject::Create("EventSystem")->Add<EventSystem>();
    auto canvas = SceneObject::Create("Canvas");
    canvas->Add<CanvasScaler>()->SetMatchWidthOrHeight(0.6f);
    canvas->Add<Canvas>();
    auto list = SceneObject::Create("List", canvas);
    RectTransform::Of(*list).Fill();
    list->Add<UiImage>()->SetColor({1, 1, 1, 0.07f});
    return list;
}

/// The benchmark's frames with a finger held on `list` at `x`, going between `bottom` and `top` (pixels) at
/// 15 a frame: rows enter and leave at both ends, the same ones in lists longer than the travel. Counts the
/// rows made and how far the view travelled.
template <class Host, class List>
void ScrollFrames(benchmark::State& state, Host& host, const List& list, float x, float top, float bottom) {
    float y = bottom, step = -15;
    host.Finger(HostEvent::Kind::PointerDown, x, y);
    float lowest = 0, highest = 0;
    for (auto _ : state) {
        if (y + step < top || y + step > bottom) step = -step;
        y += step;
        host.Finger(HostEvent::Kind::PointerMove, x, y);
        Engine::RunFrame(1.0 / 60);
        lowest = std::min(lowest, list.ScrollOffset());
        highest = std::max(highest, list.ScrollOffset());
    }
    state.counters["rows"] = double(list.HolderCount());
    state.counters["travel"] = double(highest - lowest);
}

}  // namespace Quenvar
