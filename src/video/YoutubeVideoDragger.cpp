#include "video/YoutubeVideoDragger.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSystem.h"

namespace Quenvar::Music {
namespace {

/// Where a touch lies in the window's parent, in the units its position is written in.
Vec2 InParent(const SceneObject& window, Vec2 screenPoint) {
    if (auto parent = window.Parent())
        if (RectTransform* parentRect = RectTransform::On(*parent))
            return parentRect->ScreenToLocal(screenPoint);
    return screenPoint;
}

}  // namespace

void YoutubeVideoDragger::Awake() {
    rect = &RectTransform::Of(Object());
}

void YoutubeVideoDragger::OnBeginDrag(PointerData& data) {
    // A drag that begins mid-glide takes the window from where it stands.
    Tweens::KillAll(rect);
    Vec3 at = Object().LocalPosition();
    // From where the finger went down, so that the window keeps under it past the drag threshold.
    Vec2 touch = InParent(Object(), data.pressPosition);
    diffPos = {touch.x - at.x, touch.y - at.y};
}

void YoutubeVideoDragger::OnDrag(PointerData& data) {
    Vec2 touch = InParent(Object(), data.position);
    Object().SetLocalPosition({touch.x - diffPos.x, touch.y - diffPos.y, 0});
}

void YoutubeVideoDragger::OnEndDrag(PointerData&) {
    float y = rect->WorldRect().Center().y;
    atTop = y >= float(UiSystem::ScreenSize().height / 2);
    // The anchors change under the window: it keeps its place on screen, then glides from there.
    Vec3 standing = Object().WorldPosition();
    rect->SetAnchors(atTop ? Vec2{1, 1} : Vec2{1, 0}, atTop ? Vec2{1, 1} : Vec2{1, 0});
    Object().SetWorldPosition(standing);
    Vec2 from = rect->AnchoredPosition();
    Vec2 to = atTop ? topPos : bottomPos;
    RectTransform* moved = rect;
    Tweens::Value(
        this, 0, 1, speed,
        [moved, from, to](float t) {
            moved->SetAnchoredPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        })
        .SetTarget(rect)
        .SetEase(Ease::OutQuad);
}

}  // namespace Quenvar::Music
