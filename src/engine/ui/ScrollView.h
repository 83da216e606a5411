#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace Quenvar {

/// A window (the viewport) onto content larger than it, moved by dragging and by the wheel. Let go, the
/// content glides on and slows (inertia); pulled past its ends it stretches less and less and springs
/// back (elastic), or stops at the ends (clamped). The viewport clips what lies outside it, for drawing
/// and pointers alike.
///
/// Content position and size are plain to read and set, and `onValueChanged` reports every move with
/// the normalised position, so a list that recycles its rows can drive and follow it. Subclasses (a pager
/// that snaps to pages, a list that hands sideways drags to the pager) build on the protected steps.
class ScrollView : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollView();

    /// Called with the normalised position whenever the content or the view moved or changed size.
    UiEvent<Vec2> onValueChanged;

    Ref<RectTransform> Content() const { return content; }
    void SetContent(Ref<RectTransform> rect);
    /// The visible window; the scroll view's own rectangle when none is set.
    RectTransform& Viewport() const;
    void SetViewport(Ref<RectTransform> rect);
    /// Names of the content and viewport objects below this one, found when the view starts (so a
    /// template can name them before they exist). Without them it looks for "Content" and "Viewport".
    void SetPartNames(std::string contentName, std::string viewportName);

    bool Horizontal() const { return horizontal; }
    bool Vertical() const { return vertical; }
    void SetHorizontal(bool value) { horizontal = value; }
    void SetVertical(bool value) { vertical = value; }
    MovementType GetMovementType() const { return movementType; }
    void SetMovementType(MovementType value) { movementType = value; }
    /// Roughly how long an elastic overshoot takes to spring back, in seconds.
    float Elasticity() const { return elasticity; }
    void SetElasticity(float value) { elasticity = value; }
    bool Inertia() const { return inertia; }
    void SetInertia(bool value) { inertia = value; }
    /// What is left of the gliding speed after one second.
    float DecelerationRate() const { return decelerationRate; }
    void SetDecelerationRate(float value) { decelerationRate = value; }
    float ScrollSensitivity() const { return scrollSensitivity; }
    void SetScrollSensitivity(float value) { scrollSensitivity = value; }

    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value) { velocity = value; }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging; }

    /// The content's anchored position, in the viewport's units.
    Vec2 ContentPosition() const;
    /// Sets the content's size (keeping its anchors), as a list that lays out its own rows does.
    void SetContentSize(Vec2 size);

    /// 0 shows the left (bottom) end, 1 the right (top) end; content no larger than the view reads 0.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 value);
    float HorizontalNormalizedPosition();
    float VerticalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAlong(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAlong(1, value); }

    /// The viewport's rectangle and the content's bounds, both in the viewport's units.
    Rect ViewBounds() const { return viewBounds; }
    Rect ContentBounds() const { return contentBounds; }

    void OnInitializePotentialDrag(PointerData& data) override;
    void OnBeginDrag(PointerData& data) override;
    void OnDrag(PointerData& data) override;
    void OnEndDrag(PointerData& data) override;
    void OnScroll(PointerData& data) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate(float deltaTime) override;

    /// Moves the content, only along the axes that scroll. Subclasses may add to what a move does.
    virtual void SetContentAnchoredPosition(Vec2 position);
    /// Lays out what is marked, so that the content's size is current.
    void EnsureLayout();
    void UpdateBounds();
    /// How far the content must move to be back within bounds after moving by `delta`.
    Vec2 CalculateOffset(Vec2 delta) const;
    /// One frame of spring-back, gliding or clamping while not dragged.
    void StepMovement(float deltaTime);
    /// While dragged, the gliding speed follows the finger's.
    void TrackDragVelocity(float deltaTime);
    /// Reports a change since the last report.
    void NotifyIfChanged();
    /// How far an overstretch of `over` shows in a view of `viewSize`: less and less as it grows.
    static float RubberDelta(float over, float viewSize);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;

    Vec2 velocity;
    bool dragging = false;
    int dragFinger = -1;
    Vec2 pointerStartLocal;
    Vec2 contentStartPosition;
    Rect viewBounds;
    Rect contentBounds;

private:
    void SetNormalizedAlong(int axis, float value);
    void EnsureClipping();

    std::string contentName = "Content";
    std::string viewportName = "Viewport";
    Vec2 previousPosition;
    Rect previousViewBounds;
    Rect previousContentBounds;
    bool reported = false;
};

}  // namespace Quenvar
