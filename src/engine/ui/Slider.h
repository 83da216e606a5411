#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Quenvar {

/// A value between a minimum and a maximum, shown by a fill and a handle, and set by pressing or
/// dragging along it when it is interactable. The fill stretches from the start edge to the value; the
/// handle sits at the value. Both are measured in their parents' rectangles, so the track's padding is
/// the template's business.
class Slider : public Selectable,
               public InitializePotentialDragHandler,
               public DragHandler,
               public BeginDragHandler,
               public EndDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider();

    UiEvent<float> onValueChanged;

    float Value() const { return value; }
    /// Sets the value, kept within the range (and whole when asked); `notify` false changes it silently.
    void SetValue(float value, bool notify = true);
    void SetRange(float min, float max);
    void SetWholeNumbers(bool value);
    /// The value as a fraction of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction, bool notify = true);
    Direction GetDirection() const { return direction; }
    void SetDirection(Direction value);

    /// Names of the fill and handle objects below the slider, found when it starts.
    void SetPartNames(std::string fillName, std::string handleName);

    void OnPointerDown(PointerData& data) override;
    void OnInitializePotentialDrag(PointerData& data) override;
    void OnBeginDrag(PointerData& data) override;
    void OnDrag(PointerData& data) override;
    void OnEndDrag(PointerData& data) override;

protected:
    void Start() override;
    void OnEnable() override;

private:
    float Clamp(float v) const;
    void UpdateVisuals();
    void FollowPointer(const PointerData& data);
    bool Horizontal() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    }
    bool Reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    std::string fillName = "Fill";
    std::string handleName = "Handle";
};

}  // namespace Quenvar
