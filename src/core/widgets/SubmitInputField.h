#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/InputField.h"

namespace Quenvar::Music {

/// A text field that also says when the player finished typing with the keyboard's own "done" key
/// (Enter on a desktop), as opposed to tapping elsewhere: its edit ends either way, and only the key
/// runs `OnKeyboardDone`, after the edit's end.
///
///     <SubmitInputField limit="60"/>
class SubmitInputField : public InputField {
public:
    Action OnKeyboardDone;

    void OnUpdateSelected() override;
};

}  // namespace Quenvar::Music
