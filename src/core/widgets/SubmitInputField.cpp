#include "core/widgets/SubmitInputField.h"

#include "engine/input/Input.h"

namespace Quenvar::Music {

void SubmitInputField::OnUpdateSelected() {
    // Asked before the field handles the frame's keys, which end the edit and let the focus go.
    bool done = IsFocused() && GetLineType() == LineType::SingleLine && Input::Pressed(Key::Enter);
    InputField::OnUpdateSelected();
    if (done)
        if (auto action = OnKeyboardDone) action();
}

}  // namespace Quenvar::Music
