#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Quenvar {

/// A control that does something when tapped: a press and a lift over it, with no drag between them.
/// It sinks while held down; a disabled button keeps the taps it gets from the controls behind it.
class Button : public Selectable, public PointerClickHandler {
public:
    Button();

    UiEvent<> onClick;

    /// Clicks it as a tap would, when it can react.
    void Press();
    void OnPointerClick(PointerData& data) override;
};

}  // namespace Quenvar
