/*
 * Scales a picture by the larger of the parent-to-native ratios, so both its sides reach the
 * parent's edges; each late update compares the parent's size with the last one fitted and refits
 * only on a change.
 */
#include "core/widgets/CoverParent.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace Quenvar::Music {
namespace {

constexpr Vec2 Centre{0.5f, 0.5f};

}  // namespace

CoverParent::CoverParent() {
    WantUpdates(LateUpdatePhase);
}

void CoverParent::Start() {
    Fit();
}

void CoverParent::LateUpdate(float) {
    // Late, so a parent resized by this frame's updates is covered before the frame is drawn.
    RectTransform* parent = Object().Parent() ? RectTransform::On(*Object().Parent()) : nullptr;
    if (parent && parent->Size() != covered) Fit();
}

void CoverParent::Fit() {
    RectTransform* parent = Object().Parent() ? RectTransform::On(*Object().Parent()) : nullptr;
    auto image = Get<UiImage>();
    if (!parent || !image) return;
    covered = parent->Size();
    Vec2 native = image->NativeSize();
    if (native.x <= 0 || native.y <= 0) return;
    // A 1000 by 500 picture in an 800 by 600 parent takes max(0.8, 1.2) = 1.2 and becomes 1200 by
    // 600, spilling 200 over each side.
    float scale = std::max(covered.x / native.x, covered.y / native.y);
    RectTransform& rect = RectTransform::Of(Object());
    rect.SetAnchors(Centre, Centre);
    rect.SetPivot(Centre);
    rect.SetAnchoredPosition({});
    rect.SetSizeDelta(native * scale);
}

}  // namespace Quenvar::Music
