#pragma once

#include <deque>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/host/Host.h"
#include "engine/render/Renderer.h"

namespace Quenvar {

/// Draws nothing, but keeps what the last frame would have drawn, for tests that look at draw lists.
class ListRenderer : public Renderer {
public:
    std::size_t lastTriangles = 0;

    ListRenderer() { frame.SetBounds(720, 1280); }
    int Width() const override { return 720; }
    int Height() const override { return 1280; }
    void Clear(Color) override {}
    void Draw(DrawList& list) override { lastTriangles = list.TriangleCount(); }
    Image ReadPixels() override { return {}; }
    int LastBatchCount() const override { return 0; }
};

/// A host with nothing behind it: no window, no sound, a clock that its user moves, and the events queued
/// in `events` reaching the engine in order. `FrameRenderer` takes each frame's draw list, so tests can
/// look at it and benchmarks can throw it away.
template <class FrameRenderer>
class FakeHostWith : public Host {
public:
    double seconds = 0;
    std::deque<HostEvent> events;
    /// Seconds the engine asked to sleep for events, summed.
    double waited = 0;
    FrameRenderer renderer;

    Size PixelSize() const override { return {720, 1280}; }
    std::optional<HostEvent> NextEvent() override {
        if (events.empty()) return std::nullopt;
        HostEvent event = std::move(events.front());
        events.pop_front();
        return event;
    }
    void WaitForEvent(double seconds) override { waited += seconds; }
    double SystemSeconds() const override { return seconds; }
    AudioDevice* Audio() override { return nullptr; }
    Renderer& Graphics() override { return renderer; }
    void Present() override { renderer.DrawFrame(); }
    bool IsHeadless() const override { return true; }
    void SetTargetFrameRate(int) override {}
    void SetVsync(int) override {}
    void KeepScreenOn(bool) override {}
    void Vibrate(int) override {}
    bool OpenUrl(std::string_view) override { return false; }
    std::uint64_t FreeStorageBytes() const override { return 1u << 30; }
    int MemoryMegabytes() const override { return 2048; }
    std::string ClipboardText() override { return {}; }
    void SetTextInput(bool) override {}
};

/// For engine tests that need frames but no drawing.
using FakeHost = FakeHostWith<ListRenderer>;

/// Starts the engine on a fake host for one test, and stops it after.
struct EngineFixture {
    FakeHost host;
    EngineFixture() { Engine::Start(host); }
    ~EngineFixture() { Engine::Stop(); }
    /// Runs frames of 1/60 s for `seconds`.
    void RunFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) Engine::RunFrame(1.0 / 60);
    }
};

}  // namespace Quenvar
