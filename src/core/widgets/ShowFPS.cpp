#include "core/widgets/ShowFPS.h"

#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>

#include <fstream>

#include "data/DataHooks.h"
#include "engine/Time.h"
#include "engine/render/Font.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Quenvar::Music {
namespace {

/// Over every other canvas.
constexpr int OverlayOrder = 32000;
constexpr int TextSize = 20;
constexpr Color Green{0, 1, 0, 1};
constexpr Color Yellow{1, 0.92f, 0.016f, 1};
constexpr Color Red{1, 0, 0, 1};
/// The memory label starts this far left of the right edge.
constexpr float MemoryInset = 220;

/// Resident and virtual sizes of the process, in bytes, from the kernel's page counts.
std::pair<long, long> ProcessSizes() {
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    if (!(statm >> pages >> resident)) return {0, 0};
    long page = sysconf(_SC_PAGESIZE);
    return {resident * page, pages * page};
}

}  // namespace

ShowFPS::ShowFPS() {
    WantUpdates(UpdatePhase);
}
ShowFPS::~ShowFPS() = default;

std::string ShowFPS::GetMemoryMB(long curSize) {
    constexpr float PerMegabyte = 1.0f / (1 << 20);
    return fmt::format("{:.2f}MB", float(curSize) * PerMegabyte);
}

Color ShowFPS::RateColour(float rate) {
    if (rate > 50) return Green;
    if (rate > 25) return Yellow;
    return Red;
}

std::string ShowFPS::MemoryLines() {
    struct mallinfo2 heap = mallinfo2();
    auto [resident, size] = ProcessSizes();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    long allocated = long(heap.uordblks + heap.hblkhd);
    long reserved = long(heap.arena + heap.hblkhd);
    return fmt::format("Used: {}\nReserved: {}\nUnused: {}\nResident: {}\nVirtual: {}\nPeak: {}",
                       GetMemoryMB(allocated), GetMemoryMB(reserved), GetMemoryMB(long(heap.fordblks)),
                       GetMemoryMB(resident), GetMemoryMB(size), GetMemoryMB(usage.ru_maxrss * 1024L));
}

void ShowFPS::Start() {
    lastInterval = float(Time::Unscaled());
    frames = 0;
    startFrame = Time::FrameCount();
    // The overlay's own canvas at the top of the scene, one unit a screen pixel, whatever canvas the
    // component's object sits in; it goes with the component.
    overlay = SceneObject::Create("FPSOverlay");
    overlay->Add<Canvas>()->SetSortOrder(OverlayOrder);
    auto scaler = overlay->Add<CanvasScaler>();
    scaler->SetMode(CanvasScaler::Mode::ConstantPixelSize);
    scaler->SetScaleFactor(1);
    const Font* font = Font::Find("Quicksand-Bold");
    for (int i = 0; i < LabelCount; ++i) {
        auto object = SceneObject::Create(i == Rate ? "FPS" : i == Version ? "Version" : "Memory", overlay);
        auto label = object->Add<Label>();
        label->SetFont(font ? font : &Font::BuiltIn());
        label->SetFontSize(TextSize);
        label->SetAlignment(Alignment::UpperLeft);
        label->SetRaycastTarget(false);
        labels[std::size_t(i)] = label;
    }
    labels[Memory]->SetColor(Green);
    labels[Version]->SetColor(Green);
    labels[Memory]->SetText(MemoryLines());
    Draw();
}

void ShowFPS::Update(float) {
    // The frames drawn after the one it started on: the first measurement counts whole frames.
    if (Time::FrameCount() != startFrame) ++frames;
    float now = float(Time::Unscaled());
    if (now > lastInterval + updateInterval) {
        fps = float(frames) / (now - lastInterval);
        frames = 0;
        lastInterval = now;
        // Read with each measurement, not each frame: the figures come from the kernel.
        if (labels[Memory]) labels[Memory]->SetText(MemoryLines());
    }
    Draw();
}

void ShowFPS::Draw() {
    if (!overlay) return;
    float width = float(UiSystem::ScreenSize().width);
    // Its rectangle stops at the right edge, so that no figure runs off the screen.
    PlaceLabel(Memory, {width - MemoryInset, 0, MemoryInset, 300});
    PlaceLabel(Version, {0, 100, 200, 200});
    PlaceLabel(Rate, {0, 50, 300, 300});
    labels[Version]->SetText(fmt::format("Version:{}", Data::DataHooks::Current().appVersion));
    labels[Rate]->SetText(fmt::format("FPS:{:.2f}", fps));
    labels[Rate]->SetColor(RateColour(fps));
}

void ShowFPS::PlaceLabel(LabelIndex index, Place place) {
    const Ref<Label>& label = labels[std::size_t(index)];
    if (!label) return;
    RectTransform& rect = RectTransform::Of(label->Object());
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({place.width, place.height});
    rect.SetAnchoredPosition({place.x, -place.y});
}

void ShowFPS::OnDestroy() {
    if (overlay) overlay->Destroy();
}

}  // namespace Quenvar::Music
