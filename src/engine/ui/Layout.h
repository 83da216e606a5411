#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"

namespace Quenvar {

class SceneObject;

/// What an object asks of a layout group that places it: a minimum, a preferred and a flexible size along
/// each axis. A negative value means no opinion. When several components of one object answer, the
/// highest priority wins, and among equals the largest value.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    /// Called before the sizes along `axis` are read, children before their parents.
    virtual void CalculateLayoutInput(RectTransform::Axis /*axis*/) {}
    virtual float MinSize(RectTransform::Axis /*axis*/) const { return -1; }
    virtual float PreferredSize(RectTransform::Axis /*axis*/) const { return -1; }
    virtual float FlexibleSize(RectTransform::Axis /*axis*/) const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};

/// Something that sets rectangles during a layout pass: a group places its children, a fitter sizes its
/// own object. Widths are all set before any height is worked out, so text can wrap to its width.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void SetLayout(RectTransform::Axis axis) = 0;
    /// Groups control their children; the object itself is sized by a fitter.
    virtual bool ControlsChildren() const = 0;
};

/// The layout pass. Changes mark the affected part of the tree, and the engine lays out what is marked
/// after the updates and again before drawing, so a frame with no change costs nothing.
namespace Layout {

struct Sizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

/// The object's sizes along `axis` as a layout group sees them; preferred is never below min.
Sizes Of(const SceneObject& object, RectTransform::Axis axis);
/// Whether a layout group should leave this object alone.
bool Ignores(const SceneObject& object);
/// The children of `parent` that a layout group places: active, with a rectangle, not ignoring layout,
/// in sibling order. Valid until something is destroyed.
void CollectChildren(const SceneObject& parent, std::vector<RectTransform*>& out);

/// Something that feeds the layout of `object` changed: its text, its sprite, its children, its settings.
void MarkDirty(SceneObject& object);
/// The object's rectangle changed size; its own group, and its parent's, may need to lay out again.
void MarkSizeChanged(SceneObject& object);
/// Lays out the subtree of `root` now, as the game does when it needs sizes within the same frame.
void ForceRebuild(RectTransform& root);
/// Lays out everything that is marked. The engine calls it.
void RebuildDirty();
/// Whether anything is marked.
bool AnyDirty();

}  // namespace Layout
}  // namespace Quenvar
