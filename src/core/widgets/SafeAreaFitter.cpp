/*
 * Polls the safe area from Start and each Update, and hands it to the subclass's ApplySafeArea
 * only when it differs from the last one recorded. The subclass must record it through Applied, or
 * the comparison keeps failing and the panel is refitted every frame.
 */
#include "core/widgets/SafeAreaFitter.h"

#include "engine/Shared.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSystem.h"

namespace Quenvar::Music {
namespace {

struct SafeAreaState {
    SafeAreaFitter::Source source;
};

}  // namespace

void SafeAreaFitter::SetSafeAreaSource(Source source) {
    Shared<SafeAreaState>().source = std::move(source);
}

// Falls back to the whole window both when no source is set and when the source returns nothing:
// 1920 by 1080 gives {0, 0, 1920, 1080}.
Rect SafeAreaFitter::GetSafeArea() {
    if (auto& source = Shared<SafeAreaState>().source)
        if (auto area = source()) return *area;
    Vec2 screen = ScreenSize();
    return {0, 0, screen.x, screen.y};
}

Vec2 SafeAreaFitter::ScreenSize() {
    Host::Size size = UiSystem::ScreenSize();
    return {float(size.width), float(size.height)};
}

SafeAreaFitter::SafeAreaFitter() {
    WantUpdates(UpdatePhase);
}

void SafeAreaFitter::Awake() {
    panel = &RectTransform::Of(Object());
}

void SafeAreaFitter::Start() {
    // Not on creation: a template may place the panel after it adds this component.
    Refresh();
}

void SafeAreaFitter::Update(float) {
    Refresh();
}

void SafeAreaFitter::Refresh() {
    Rect r = GetSafeArea();
    if (r != lastSafeArea) ApplySafeArea(r);
}

}  // namespace Quenvar::Music
