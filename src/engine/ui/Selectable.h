#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiSystem.h"

namespace Quenvar {

/// The common part of controls that react to a finger: buttons, toggles, sliders, text fields. While a
/// finger holds it down it sinks (shrinks a little about its pivot) and takes the pressed tint; when it
/// cannot react it takes the disabled tint. Tints go to its target graphic's state tint, so the colour
/// the game gave the graphic stays as it was.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   private UiTicker {
public:
    enum class State { Normal, Pressed, Disabled };

    struct Tints {
        Color normal = Color::White();
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.6f, 0.6f, 0.6f, 0.6f};
        /// Seconds to go from one tint (and depth) to the next.
        float fadeDuration = 0.08f;
    };

    Selectable();

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Interactable, live, and allowed by every canvas group above.
    bool IsInteractable() const;

    /// The graphic that is tinted; the graphic on the same object unless set (looked up each time, so a
    /// template may add it after the control).
    Ref<Graphic> TargetGraphic() const;
    void SetTargetGraphic(Ref<Graphic> graphic);
    const Tints& GetTints() const { return tints; }
    void SetTints(const Tints& value);
    /// How much it shrinks while pressed: 0.06 leaves it at 94% of its size.
    float Sink() const { return sink; }
    void SetSink(float value) { sink = value; }

    State CurrentState() const { return state; }
    /// Held down by a finger that is still over it.
    bool IsPressed() const { return state == State::Pressed; }
    /// Looks again at what decides the state, after a change that the control was not told of.
    void RefreshState();

    void OnPointerDown(PointerData& data) override;
    void OnPointerUp(PointerData& data) override;
    void OnPointerEnter(PointerData& data) override;
    void OnPointerExit(PointerData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnStateChanged(State /*state*/) {}

private:
    bool Tick(float delta) override;
    void Apply(bool instantly);
    Color TargetTint() const;

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    bool targetSet = false;
    Tints tints;
    float sink = 0;
    State state = State::Normal;
    bool held = false;
    bool inside = false;
    int holdingFinger = -1;

    // The look now, moving towards what the state asks.
    Color tintNow = Color::White();
    float depthNow = 0;
    bool sunk = false;
    /// The object's own scale, taken when it starts to sink and given back once it is up again.
    Vec2 restScale{1, 1};
};

}  // namespace Quenvar
