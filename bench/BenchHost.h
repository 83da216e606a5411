#pragma once

#include <deque>

#include "engine/host/Host.h"
#include "engine/render/Renderer.h"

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
/// Events queued in `events` reach the engine in order.
template <class FrameRenderer = ListOnlyRenderer>
class BenchHost : public Host {
public:
    double seconds = 0;
    std::deque<HostEvent> events;
    FrameRenderer renderer;

    Size PixelSize() const override { return {720, 1280}; }
    std::optional<HostEvent> NextEvent() override {
        if (events.empty()) return std::nullopt;
        HostEvent event = std::move(events.front());
        events.pop_front();
        return event;
    }
    void WaitForEvent(double) override {}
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
    std::uint64_t FreeStorageBytes() const override { return 0; }
    int MemoryMegabytes() const override { return 2048; }
    std::string ClipboardText() override { return {}; }
    void SetTextInput(bool) override {}
};

}  // namespace Quenvar
