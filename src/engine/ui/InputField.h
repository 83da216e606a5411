#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Quenvar {

class UiImage;

/// A text the player types into. A tap gives it the focus (and shows the host's text input, the
/// on-screen keyboard where there is one); a tap elsewhere, or Enter on a single line, ends the edit.
/// While focused it takes typed and pasted text at a blinking caret, and Backspace, Delete, the arrows,
/// Home and End. Its text is always well-formed UTF-8: malformed bytes and control characters never get
/// in, whether typed, pasted or set. The placeholder shows while the text is empty.
class InputField : public Selectable, public PointerClickHandler, public SelectHandler {
public:
    enum class LineType { SingleLine, MultiLine };

    /// Decides each character that would go in: returns it (or another) to insert, or 0 to refuse it.
    using Validator = std::function<char32_t(std::string_view text, std::size_t caret, char32_t added)>;

    InputField();

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    Validator onValidateInput;

    const std::string& Text() const { return text; }
    /// Replaces the text (cleaned and cut to the limit); the caret goes to its end.
    void SetText(std::string_view value, bool notify = true);
    Ref<Label> TextComponent() const { return textComponent; }
    Ref<Graphic> Placeholder() const { return placeholder; }
    /// Names of the text and placeholder objects below the field, found when it starts.
    void SetPartNames(std::string textName, std::string placeholderName);
    void SetCharacterLimit(int value);
    LineType GetLineType() const { return lineType; }
    void SetLineType(LineType value) { lineType = value; }

    bool IsFocused() const { return focused; }
    /// Takes the focus, as a tap does.
    void ActivateInputField();
    /// Lets the focus go, ending the edit.
    void DeactivateInputField();

    void SetCaretPosition(std::size_t offset);

    // Editing at the caret, as the keys do.
    /// Inserts text as typed or pasted: malformed bytes, control characters and refused characters are
    /// dropped, and what would pass the limit is cut.
    void Insert(std::string_view typed);
    void Backspace();
    void Delete();
    void MoveLeft();
    void MoveRight();
    void MoveHome();
    void MoveEnd();

    void OnPointerClick(PointerData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    /// Blinks the caret while focused; a member, as the control's own ticker is taken by its press look.
    struct CaretBlink : ::Quenvar::UiTicker {
        InputField* field = nullptr;
        bool Tick(float delta) override { return field->TickCaret(delta); }
    };
    bool TickCaret(float delta);
    /// The text made safe: well-formed, no control characters (a line break only on several lines).
    std::string Clean(std::string_view value) const;
    bool Allowed(char32_t c) const;
    void Changed();
    void ShowText();
    void PlaceCaret();
    void SetFocused(bool value);

    std::string text;
    std::size_t caret = 0;
    Ref<Label> textComponent;
    Ref<Graphic> placeholder;
    Ref<UiImage> caretImage;
    int characterLimit = 0;
    LineType lineType = LineType::SingleLine;
    bool focused = false;
    std::string textName = "Text";
    std::string placeholderName = "Placeholder";
    float blink = 0;
    CaretBlink caretBlink;
};

}  // namespace Quenvar
