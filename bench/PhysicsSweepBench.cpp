#include <benchmark/benchmark.h>

#include "../tests/support/FakeHost.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TriggerListener.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar {
namespace {

/// Counts what the zone reports.
struct Counter : Component, TriggerListener {
    std::int64_t reports = 0;
    void OnTriggerEnter(Collider&) override { ++reports; }
    void OnTriggerExit(Collider&) override { ++reports; }
};

/// A level of `tiles` tiles in four lanes, rows two units apart from y = 0 up, and a play camera with a
/// zone across all four lanes below the first row.
struct Level {
    FakeHost host;
    Ref<SceneObject> camera;
    Ref<Counter> counter;

    explicit Level(std::int64_t tiles) {
        Engine::Start(host);
        auto container = SceneObject::Create("TilesContainer");
        for (std::int64_t i = 0; i < tiles; ++i) {
            auto tile = SceneObject::Create("Tile", container);
            tile->SetLocalPosition({-2.7f + 1.8f * float(i % 4), 1 + 2 * float(i / 4)});
            tile->Add<BoxCollider>(Vec2{1.8f, 2});
        }
        camera = SceneObject::Create("Camera");
        auto zone = SceneObject::Create("Zone", camera);
        zone->SetLocalPosition({0, -1});
        zone->Add<BoxCollider>(Vec2{7.2f, 0.5f})->SetTrigger(true);
        counter = zone->Add<Counter>();
    }
    ~Level() { Engine::Stop(); }
};

/// A climb of 50 units crosses the same 25 rows (100 tiles) whatever the size of the level: its cost must
/// not grow with the level.
void PhysicsSweepThroughLevel(benchmark::State& state) {
    Level level(state.range(0));
    for (auto _ : state) {
        Physics::Translate(*level.camera, {0, 50});
        Physics::Translate(*level.camera, {0, -50});
    }
    state.counters["reports/sweep"] = double(level.counter->reports) / double(2 * state.iterations());
}
BENCHMARK(PhysicsSweepThroughLevel)->Arg(1000)->Arg(200000)->Unit(benchmark::kMicrosecond);

/// A frame's climb: a fifth of a row.
void PhysicsFrameStepThroughLevel(benchmark::State& state) {
    Level level(state.range(0));
    int step = 0;
    for (auto _ : state) {
        // Up and down a 50-unit stretch, so that both levels see the same tiles.
        Physics::Translate(*level.camera, {0, step++ % 500 < 250 ? 0.2f : -0.2f});
    }
}
BENCHMARK(PhysicsFrameStepThroughLevel)->Arg(1000)->Arg(200000);

void PhysicsPickInLevel(benchmark::State& state) {
    Level level(state.range(0));
    float y = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics::Pick({0.5f, y}));
        y = y > 49 ? 0 : y + 0.37f;
    }
}
BENCHMARK(PhysicsPickInLevel)->Arg(1000)->Arg(200000);

}  // namespace
}  // namespace Quenvar
