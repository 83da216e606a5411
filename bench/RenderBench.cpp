// A frame costs what is on screen, not what is in the scene: the same 1,000 visible sprites, with and
// without 200,000 more off screen, while the camera moves. Also counts what a steady frame allocates.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "BenchHost.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace {

std::atomic<std::uint64_t> allocations{0};

}  // namespace

// Counting replacements of the global allocator; g++ sees malloc and free on the two sides and warns falsely.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Quenvar {
namespace {

/// Builds every frame's draw list and sorts it as the real renderer does, but sends nothing to a GPU, so
/// the figures are the engine's own work.
class SortingRenderer : public Renderer {
public:
    std::size_t triangles = 0;
    SortingRenderer() { frame.SetBounds(720, 1280); }
    int Width() const override { return 720; }
    int Height() const override { return 1280; }
    void Clear(Color) override {}
    void Draw(DrawList& list) override {
        triangles = list.TriangleCount();
        benchmark::DoNotOptimize(list.SortedOrder().data());
    }
    Image ReadPixels() override { return {}; }
    int LastBatchCount() const override { return 0; }
};

constexpr int Visible = 1000;

/// `visible` sprites in a 7 by 12 grid of lanes around the camera, and `hidden` more in rows above and
/// below, as the rest of a long song's tiles would be.
void FrameWith(benchmark::State& state, int hidden) {
    BenchHost<SortingRenderer> host;
    Engine::Start(host);
    {
        Sprite tile = Sprite::Whole(Texture::White(), 4);
        auto camera = SceneObject::Create("Camera")->Add<Camera>();
        camera->SetOrthographicSize(6.4f);
        for (int i = 0; i < Visible; ++i) {
            auto object = SceneObject::Create("Tile");
            object->SetLocalPosition({-3.2f + float(i % 25) * 0.26f, -5.5f + float(i / 25) * 0.28f});
            object->Add<SpriteRenderer>(tile);
        }
        for (int i = 0; i < hidden; ++i) {
            auto object = SceneObject::Create("Far");
            float row = float(i / 4) * 0.5f + 20;
            object->SetLocalPosition({float(i % 4) - 1.5f, i % 2 ? row : -row});
            object->Add<SpriteRenderer>(tile);
        }
        Engine::RunFrame(1.0 / 60);
        std::uint64_t frames = 0;
        std::uint64_t before = 0;
        for (auto _ : state) {
            // The camera sways, so every frame asks the index afresh; the same sprites stay in view.
            camera->Object().SetLocalPosition({0, 0.3f * float(frames % 3)});
            if (frames == 10) before = allocations.load();
            Engine::RunFrame(1.0 / 60);
            ++frames;
        }
        state.counters["triangles"] = double(host.renderer.triangles);
        if (frames > 10)
            state.counters["allocations/frame"] = double(allocations.load() - before) / double(frames - 10);
    }
    Engine::Stop();
}

void OnlyVisible(benchmark::State& state) {
    FrameWith(state, 0);
}
void WithManyOffScreen(benchmark::State& state) {
    FrameWith(state, 200000);
}

BENCHMARK(OnlyVisible)->Name("RenderFrame/1000Visible")->Unit(benchmark::kMicrosecond);
BENCHMARK(WithManyOffScreen)->Name("RenderFrame/1000Visible+200000OffScreen")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quenvar
