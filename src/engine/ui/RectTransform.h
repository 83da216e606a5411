#pragma once

#include <array>
#include <optional>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Quenvar {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;

/// The rectangle of an interface object, placed relative to its parent's rectangle.
///
/// The anchors are fractions of the parent's rectangle (0,0 its lower left, 1,1 its upper right). With
/// both anchors at one point the object has a fixed size (`SizeDelta`) and sits `AnchoredPosition` away
/// from that point; with the anchors apart the object stretches with its parent, and `SizeDelta` is what
/// it has more than the span between them. The pivot is the point of the object's own rectangle that the
/// anchored position places, and the point that it scales and turns about.
///
/// The object's local position follows: the rectangle writes it whenever the rectangle or its parent's
/// changes, so world positions, children and anything that reads the scene object agree. Moving the object
/// directly (a tween, say) moves the anchored position with it.
///
/// Interface space is the screen in pixels, origin at the lower left, Y up; a canvas maps its own units
/// onto it.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    /// The rectangle of `object`, added when it has none.
    static RectTransform& Of(SceneObject& object);
    /// The rectangle of `object`, or null. Cheaper than a component search: walks call it for every object.
    static RectTransform* On(const SceneObject& object);

    /// The interface components of this object that walks look for, found again only when the object's
    /// components change. `single` is false when the object has two of one kind, and walks then look at
    /// every component themselves.
    struct Parts {
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        RectMask* mask = nullptr;
        Canvas* canvas = nullptr;
        bool single = true;
    };
    const Parts& UiParts() const;

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 SizeDelta() const { return sizeDelta; }
    Vec2 AnchoredPosition() const;
    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetSizeDelta(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    /// The lower-left and upper-right corners as distances from their anchors.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);

    /// The rectangle in the object's own units, relative to its pivot.
    Rect GetRect() const;
    Vec2 Size() const { return GetRect().Size(); }
    /// Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors the object to one edge of its parent, `inset` from it, with that size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    /// Stretches the object over its parent's whole rectangle.
    void Fill();

    /// The corners in interface space: lower left, upper left, upper right, lower right.
    std::array<Vec2, 4> WorldCorners() const;
    /// The smallest upright rectangle around the corners, in interface space.
    Rect WorldRect() const;
    /// A point of interface space in the object's own units (relative to its pivot).
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool Contains(Vec2 screenPoint) const { return GetRect().Contains(ScreenToLocal(screenPoint)); }

    /// Brings the rectangle and the object's position up to date. Cheap when nothing has changed.
    void Resolve() const;

    /// A canvas at the top of the interface sizes its own rectangle; nothing else should call this.
    void SetRootSize(std::optional<Vec2> size);
    /// Something anywhere changed the geometry, so every rectangle checks its inputs again when next read.
    static void Invalidate();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed(bool sizeChanged);
    void SyncFromObject() const;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    mutable Vec2 anchoredPosition;
    /// Until the anchored position is set, the first resolve takes it from where the object already is.
    mutable bool anchoredSet = false;
    std::optional<Vec2> rootSize;

    // Derived, and checked again whenever the geometry generation moves on.
    mutable Rect rect;
    /// The point of the parent's rectangle that the anchored position is measured from.
    mutable Vec2 anchorReference;
    /// The local position this rectangle last wrote, to notice when someone else moves the object.
    mutable std::optional<Vec2> written;
    mutable std::uint64_t checkedGeneration = 0;
    /// The parent the rectangle was last worked out under, to notice a move to another.
    mutable const SceneObject* parentSeen = nullptr;

    mutable Parts parts;
    /// The component count and last component when the parts were found: any add or removal changes one.
    mutable std::size_t partsCount = 0;
    mutable const Component* partsLast = nullptr;
};

}  // namespace Quenvar
