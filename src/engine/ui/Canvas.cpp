/*
 * Places each interface layer on the screen and feeds its graphics to a visitor, back to front. A
 * canvas is listed with the UiSystem while enabled. Refresh works out whether it is a top canvas,
 * its scale and its tree key; Walk, ScaleFactor and DrawsBefore use those results, so a move in
 * the tree shows only after the next Refresh. The walk passes its state down by value, so a group
 * or mask affects its own subtree and never a sibling.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Quenvar {
namespace {

void Apply(const CanvasGroup& group, CanvasWalkState& state) {
    state.alpha = group.IgnoreParentGroups() ? group.Alpha() : state.alpha * group.Alpha();
    state.blocksRaycasts =
        group.IgnoreParentGroups() ? group.BlocksRaycasts() : state.blocksRaycasts && group.BlocksRaycasts();
}

// The outermost mask sets the clip and deeper ones can only narrow it. Fades are not combined: the
// nearest fading mask replaces the one above, and a mask without a fade leaves it in force. A fade
// of 10 at world scale 1.5 covers 15 pixels.
void Clip(const RectTransform& rect, const RectMask& mask, CanvasWalkState& state) {
    Rect area = rect.WorldRect();
    state.clip = state.clipped ? state.clip.Intersect(area) : area;
    state.clipped = true;
    if (mask.Fade() > 0) {
        state.fadeArea = area;
        state.fadeWidth = mask.Fade() * std::abs(rect.Object().WorldScale().x);
    }
}

// The order on one object matters: groups come first, so they also fade its own graphic, and the
// mask comes last, so it clips the children but not the graphic beside it.
void WalkBelow(const SceneObject& object, CanvasWalkState state, CanvasVisitor& visitor, bool isStart) {
    if (!object.ActiveInHierarchy()) return;
    RectTransform* rect = RectTransform::On(object);
    if (rect && rect->UiParts().single) {
        const RectTransform::Parts& parts = rect->UiParts();
        if (CanvasGroup* group = parts.group; group && group->IsLive()) Apply(*group, state);
        // A canvas of its own draws in its own turn.
        if (Canvas* canvas = parts.canvas; canvas && canvas->IsLive() && !isStart && canvas->IsLayer())
            return;
        if (Graphic* graphic = parts.graphic; graphic && graphic->IsLive()) visitor.Visit(*graphic, state);
        if (object.ChildCount() == 0) return;
        if (RectMask* mask = parts.mask; mask && mask->IsLive()) Clip(*rect, *mask, state);
    } else {
        // Two of a kind on one object: look at every component.
        RectMask* mask = nullptr;
        for (auto& component : object.Components()) {
            if (!component->IsLive()) continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) Apply(*group, state);
            if (auto* canvas = dynamic_cast<Canvas*>(component.get());
                canvas && !isStart && canvas->IsLayer())
                return;
            if (auto* found = dynamic_cast<RectMask*>(component.get()); found && !mask) mask = found;
        }
        // A second pass, so that a group listed after a graphic on the same object still applies
        // to it.
        for (auto& component : object.Components())
            if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && component->IsLive())
                visitor.Visit(*graphic, state);
        if (object.ChildCount() == 0) return;
        if (mask && rect) Clip(*rect, *mask, state);
    }
    for (SceneObject* child : object.Children()) WalkBelow(*child, state, visitor, false);
}

}  // namespace

void Canvas::Awake() {
    RectTransform::Of(Object());
}

void Canvas::OnEnable() {
    UiSystem::Get().AddCanvas(this);
    Refresh();
}

void Canvas::OnDisable() {
    UiSystem::Get().RemoveCanvas(this);
}

void Canvas::SetSortOrder(int value) {
    sortOrder = value;
}

void Canvas::SetOverrideSorting(bool value) {
    overrideSorting = value;
}

Canvas* Canvas::Of(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent().Get())
        if (auto canvas = at->Get<Canvas>(); canvas && canvas->IsLive()) return canvas.Get();
    return nullptr;
}

Canvas& Canvas::RootCanvas() const {
    const Canvas* top = this;
    for (auto at = Object().Parent(); at; at = at->Parent())
        if (auto canvas = at->Get<Canvas>(); canvas && canvas->IsLive()) top = canvas.Get();
    return const_cast<Canvas&>(*top);
}

float Canvas::ScaleFactor() const {
    return root ? scale : RootCanvas().scale;
}

void Canvas::Refresh() {
    auto parent = Object().Parent();
    // Only live canvases count, so switching off the outer canvas makes this one a top canvas at
    // its next Refresh.
    root = !parent || !Canvas::Of(*parent);
    UpdateTreeKey();
    RectTransform& rect = RectTransform::Of(Object());
    if (!root) {
        rect.SetRootSize(std::nullopt);
        // Moved under another canvas: the scale it had as a top canvas is no longer its to set.
        if (wasRoot) Object().SetLocalScale({1, 1});
        wasRoot = false;
        return;
    }
    wasRoot = true;
    Host::Size screen = UiSystem::ScreenSize();
    Vec2 pixels{float(screen.width), float(screen.height)};
    auto scaler = Get<CanvasScaler>();
    scale = scaler && scaler->IsLive() ? scaler->ScaleFor(pixels) : 1.0f;
    rect.SetRootSize(pixels / scale);
    SceneObject& object = Object();
    Vec2 parentScale = parent ? parent->WorldScale() : Vec2{1, 1};
    // Divides out the parent's scale so that the world scale comes out as `scale`: 1.5 under a
    // parent at 2 gives 0.75. A parent scale of zero is not divided by.
    object.SetLocalScale(
        {parentScale.x ? scale / parentScale.x : scale, parentScale.y ? scale / parentScale.y : scale});
    object.SetLocalRotation(0);
    Vec3 world = object.WorldPosition();
    // The position is the pivot's: on a 1080x1920 screen a pivot of (0.5, 0.5) goes to (540, 960).
    object.SetWorldPosition({pixels * rect.Pivot(), world.z});
}

void Canvas::Walk(CanvasVisitor& visitor) const {
    WalkBelow(Object(), {}, visitor, true);
}

// Built from the canvas upwards, then reversed: the second child of a scene's first object gets
// {0, 0, 1}, or {1, 0, 1} in the kept scene. A canvas sorts before those nested in it, because its
// key is a prefix of theirs.
void Canvas::UpdateTreeKey() {
    treeKey.clear();
    const SceneObject* at = &Object();
    for (; at->Parent(); at = at->Parent().Get()) treeKey.push_back(std::uint32_t(at->SiblingIndex()));
    treeKey.push_back(std::uint32_t(at->SiblingIndex()));
    treeKey.push_back(&at->OwningScene() == &Scene::Kept() ? 1 : 0);
    std::reverse(treeKey.begin(), treeKey.end());
}

bool Canvas::DrawsBefore(const Canvas& other) const {
    if (sortOrder != other.sortOrder) return sortOrder < other.sortOrder;
    return treeKey < other.treeKey;
}

}  // namespace Quenvar
