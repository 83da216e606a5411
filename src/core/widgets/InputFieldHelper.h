#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace Quenvar::Music {

/// Sits beside a text field: it refuses typed characters of the Unicode categories listed (emoji,
/// control characters, blanks, as the template says), and while an on-screen keyboard is open it lifts a
/// panel so the field stays in sight above it, gliding the panel back once the keyboard closes.
///
///     <InputFieldHelper field="NameField" panel="Panel" adjust="true" refuse="So,Cs,Co"/>
///
/// The keyboard's height comes from the host through `KeyboardChanged`; a desktop has no on-screen
/// keyboard and never sends it, so there the panel stays put.
class InputFieldHelper : public Component {
public:
    /// Share of the way to its target that the panel moves each frame.
    static constexpr float Glide = 0.15f;
    /// Room kept between the keyboard and the field, as a share of the screen's height.
    static constexpr float KeyboardMargin = 0.1f;

    InputFieldHelper();

    Ref<InputField> inputFiled;
    bool adjustPosition = false;
    Ref<RectTransform> changePositionTransform;
    Ref<Canvas> canvas;
    /// Two-letter Unicode general categories ("Zs", "So", …) whose characters are refused.
    std::vector<std::string> validateList;

    /// The character to insert: 0, which refuses it, for a category in `validateList`.
    char32_t OnValidateInput(std::string_view text, std::size_t charIndex, char32_t addedChar) const;
    /// The keyboard opened (with its height in pixels) or closed.
    void OnShowKeyboard(bool isShow, int height);
    /// Eases the panel one step back towards where it rests and drops the lift.
    void ResetRootPosition();
    /// The panel's vertical lift that the open keyboard asks for, in canvas units.
    int TargetDiff() const { return targetDiff; }

    /// The host's keyboard notice, for every live helper.
    static void KeyboardChanged(bool isShow, int height);

protected:
    void Start() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    /// The panel's vertical offsets when it started: where it rests without a keyboard.
    float restBottom = 0;
    float restTop = 0;
    bool isKeyboardShow = false;
    int keyboardHeight = 0;
    bool isInputFiledFocused = false;
    Vec2 screenPosUnscaled;
    int targetDiff = 0;
};

}  // namespace Quenvar::Music
