/*
 * Maps a stretch of the world to a viewport in pixels and fills a draw list with the drawables in
 * it. ViewportPixels and the object's position feed WorldToPixels and WorldView, on which both the
 * point conversions and Render rest, so picking and drawing agree. Enabling enters the camera in
 * the current RenderWorld and disabling takes it out; Main falls back on that list when no live
 * camera is marked.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/render/Drawable.h"
#include "engine/render/RectClip.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar {
namespace {

Camera* markedMain = nullptr;

Host::Size ScreenSize() {
    return Engine::CurrentHost().PixelSize();
}

}  // namespace

void Camera::SetOrthographicSize(float size) {
    // Zero, a negative size or NaN leaves the old size, since WorldToPixels divides by it.
    orthographicSize = size > 0 ? size : orthographicSize;
}

void Camera::SetDepth(float newDepth) {
    depth = newDepth;
}

Camera* Camera::Main() {
    // A marked camera that is not live keeps its mark, so it is main again once live.
    if (markedMain && markedMain->IsLive()) return markedMain;
    const auto& cameras = RenderWorld::Current().Cameras();
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::MarkMain() {
    markedMain = this;
}

void Camera::OnEnable() {
    RenderWorld::Current().AddCamera(*this);
}

void Camera::OnDisable() {
    RenderWorld::Current().RemoveCamera(*this);
}

void Camera::OnDestroy() {
    // Without this the mark would dangle.
    if (markedMain == this) markedMain = nullptr;
}

PixelRect Camera::ViewportPixels(int width, int height) const {
    // Viewport y counts from the bottom, pixels from the top: {0, 0, 1, 0.5} on 200 by 100 gives
    // top 50 and bottom 100, the lower half.
    float left = viewport.x * float(width), right = (viewport.x + viewport.width) * float(width);
    float top = (1 - viewport.y - viewport.height) * float(height), bottom = (1 - viewport.y) * float(height);
    PixelRect area{int(std::lround(left)), int(std::lround(top)), int(std::lround(right - left)),
                   int(std::lround(bottom - top))};
    return area.Intersect({0, 0, width, height});
}

Transform2D Camera::WorldToPixels(int width, int height) const {
    PixelRect area = ViewportPixels(width, height);
    // Size 5 in an area 1000 pixels high gives 100 pixels a unit. With no height it falls back to
    // 1, which keeps the transform invertible for ScreenToWorld.
    float perUnit = area.height > 0 ? float(area.height) / (2 * orthographicSize) : 1;
    Vec2 centre = Object().WorldPosition().XY();
    float middleX = float(area.x) + float(area.width) / 2, middleY = float(area.y) + float(area.height) / 2;
    // Y turns over: world up is screen down.
    return {perUnit, 0, 0, -perUnit, middleX - centre.x * perUnit, middleY + centre.y * perUnit};
}

Rect Camera::WorldView(int width, int height) const {
    PixelRect area = ViewportPixels(width, height);
    float aspect = area.height > 0 ? float(area.width) / float(area.height) : 1;
    Vec2 centre = Object().WorldPosition().XY();
    float halfWidth = orthographicSize * aspect;
    return {centre.x - halfWidth, centre.y - orthographicSize, 2 * halfWidth, 2 * orthographicSize};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    Host::Size size = ScreenSize();
    return WorldToPixels(size.width, size.height).Apply(world);
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    Host::Size size = ScreenSize();
    return WorldToPixels(size.width, size.height).Inverse().Apply(pixel);
}

Rect Camera::WorldView() const {
    Host::Size size = ScreenSize();
    return WorldView(size.width, size.height);
}

PixelRect Camera::ViewportPixels() const {
    Host::Size size = ScreenSize();
    return ViewportPixels(size.width, size.height);
}

int Camera::Render(DrawList& list, int width, int height, int pass) {
    PixelRect area = ViewportPixels(width, height);
    if (area.Empty()) return 0;
    if (clearing == Clearing::SolidColor) {
        // The pass's smallest key, used before any drawable is added, puts the fill first even on
        // a tie.
        list.SetSortKey(SortKey::PassStart(pass));
        list.AddSolid(area, background.WithAlpha(1));
    }
    Transform2D toPixels = WorldToPixels(width, height);
    Rect view = WorldView(width, height);
    DrawContext context{list, *this, toPixels, pass,
                        area.height > 0 ? float(area.height) / (2 * orthographicSize) : 1};

    // The buffer is borrowed from the RenderWorld and may hold an earlier query's results. The
    // order found settles only ties between equal sort keys.
    auto& found = RenderWorld::Current().Found();
    found.clear();
    RenderWorld::Current().Index().Query(view, found);
    list.PushClip(area);
    int drawn = 0;
    for (Drawable* drawable : found) {
        const Rect& bounds = drawable->WorldBounds();
        // Empty bounds cover nothing: a particle system between bursts, a sprite with no picture.
        if (bounds.width <= 0 || bounds.height <= 0) continue;
        // The layer must be 0 to 31 for the shift to be defined.
        if (!(cullingMask & (1u << drawable->Layer())) || !bounds.Overlaps(view)) continue;
        const RectClip* clip = drawable->Clip();
        if (clip) {
            Rect clipArea = clip->WorldRect();
            if (!drawable->WorldBounds().Overlaps(clipArea)) continue;
            // Narrows the viewport's clip; the matching pop restores it for the next drawable.
            list.PushClip(clip->PixelRectFor(toPixels));
        }
        list.SetSortKey(drawable->SortKeyFor(pass));
        drawable->Draw(context);
        if (clip) list.PopClip();
        ++drawn;
    }
    list.PopClip();
    return drawn;
}

}  // namespace Quenvar
