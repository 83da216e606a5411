#include "engine/ui/Button.h"

namespace Quenvar {

/// How far a button shrinks while held: enough to feel, not enough to jump.
constexpr float ButtonSink = 0.06f;

Button::Button() {
    SetSink(ButtonSink);
}

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerData&) {
    Press();
}

}  // namespace Quenvar
