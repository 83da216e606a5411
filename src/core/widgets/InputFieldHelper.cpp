/*
 * Passes the host's keyboard notices to a shared list of started helpers, and each helper acts on
 * the stored state in its own per-frame update. While the keyboard is open, Update works out the
 * lift the field needs and glides the panel's two vertical offsets towards it; once it closes,
 * they glide back to the offsets Start recorded. Typed characters take a separate path, through a
 * validator that Start hangs on the input field.
 */
#include "core/widgets/InputFieldHelper.h"

#include <algorithm>

#include "engine/Shared.h"
#include "engine/render/Utf8.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSystem.h"

namespace Quenvar::Music {
namespace {

/// The live helpers that hear the keyboard notice.
struct Listeners {
    std::vector<Ref<InputFieldHelper>> helpers;
};

/// From `from` a share of the way to `to`.
float Towards(float from, float to) {
    // A gap of 100 shrinks to 85, then to 72.25, so the panel sets off quickly and settles slowly.
    return from + (to - from) * InputFieldHelper::Glide;
}

}  // namespace

InputFieldHelper::InputFieldHelper() {
    WantUpdates(UpdatePhase);
}

void InputFieldHelper::KeyboardChanged(bool isShow, int height) {
    // A copy, as a listener may destroy helpers.
    auto helpers = Shared<Listeners>().helpers;
    for (auto& helper : helpers)
        if (helper) helper->OnShowKeyboard(isShow, height);
}

void InputFieldHelper::Start() {
    if (changePositionTransform) {
        restBottom = changePositionTransform->OffsetMin().y;
        restTop = changePositionTransform->OffsetMax().y;
    }
    auto& helpers = Shared<Listeners>().helpers;
    std::erase_if(helpers, [](const Ref<InputFieldHelper>& helper) { return !helper; });
    helpers.push_back(this);
    if (inputFiled)
        inputFiled->onValidateInput = [self = Ref<InputFieldHelper>(this)](std::string_view text,
                                                                           std::size_t at, char32_t c) {
            // The field may outlive this helper, whose emptied ref then lets characters through
            // unchanged.
            return self ? self->OnValidateInput(text, at, c) : c;
        };
}

void InputFieldHelper::OnDestroy() {
    if (SharedExists<Listeners>())
        std::erase_if(Shared<Listeners>().helpers, [this](const Ref<InputFieldHelper>& helper) {
            return !helper || helper.Get() == this;
        });
}

char32_t InputFieldHelper::OnValidateInput(std::string_view, std::size_t, char32_t addedChar) const {
    std::string_view category = Utf8::Category(addedChar);
    bool refused = std::find(validateList.begin(), validateList.end(), category) != validateList.end();
    return refused ? 0 : addedChar;
}

void InputFieldHelper::OnShowKeyboard(bool isShow, int height) {
    isKeyboardShow = isShow;
    keyboardHeight = height;
}

void InputFieldHelper::ResetRootPosition() {
    if (changePositionTransform) {
        RectTransform& panel = *changePositionTransform;
        Vec2 min = panel.OffsetMin(), max = panel.OffsetMax();
        panel.SetOffsetMin({min.x, Towards(min.y, restBottom)});
        panel.SetOffsetMax({max.x, Towards(max.y, restTop)});
    }
    isInputFiledFocused = false;
    targetDiff = 0;
}

void InputFieldHelper::Update(float) {
    if (!adjustPosition || !inputFiled || !changePositionTransform) return;
    if (isKeyboardShow) {
        // The field's place is read once per opening, because it may rise with the panel and a
        // fresh reading each frame would shrink the lift.
        if (!isInputFiledFocused) {
            screenPosUnscaled = inputFiled->Object().WorldPosition().XY();
            isInputFiledFocused = true;
        }
        float fieldHeight = RectTransform::Of(inputFiled->Object()).SizeDelta().y;
        float screenHeight = float(UiSystem::ScreenSize().height);
        float scale = canvas ? canvas->ScaleFactor() : 1;
        if (!(scale > 0)) scale = 1;
        // With a field 80 high at y 300, a keyboard of 600, a screen of 1920 and a scale of 2,
        // this is (40 + 600 + 192 - 300) / 2 = 266. A field already high enough gives zero or
        // less, and the panel is not raised.
        targetDiff = int((fieldHeight * 0.5f + float(keyboardHeight) + screenHeight * KeyboardMargin -
                          screenPosUnscaled.y) /
                         scale);
    } else {
        ResetRootPosition();
    }
    if (targetDiff > 0) {
        RectTransform& panel = *changePositionTransform;
        Vec2 min = panel.OffsetMin(), max = panel.OffsetMax();
        // Both edges head for the same lift, so the panel keeps its height.
        panel.SetOffsetMin({min.x, Towards(min.y, restBottom + float(targetDiff))});
        panel.SetOffsetMax({max.x, Towards(max.y, restTop + float(targetDiff))});
    }
}

}  // namespace Quenvar::Music
