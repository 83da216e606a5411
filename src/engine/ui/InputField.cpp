/*
 * Edits a UTF-8 string at a byte offset and mirrors it in a label, a placeholder and a caret
 * image. Typed, pasted and assigned text passes through Clean before it is stored, and the caret
 * is kept on the start of a code point. Focus normally travels through the event system, whose
 * OnSelect and OnDeselect calls end in SetFocused, the one place where the focused flag changes.
 * While focused, OnUpdateSelected applies the frame's keys and a ticker blinks the caret.
 */
#include "engine/ui/InputField.h"

#include <utf8proc.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Utf8.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiImage.h"

namespace Quenvar {
namespace {

/// One blink of the caret: on, then off, this long each.
constexpr float BlinkHalfPeriod = 0.53f;
/// The caret's width in canvas units.
constexpr float CaretWidth = 3;

/// The start of the code point before `at`.
std::size_t PreviousCodePoint(std::string_view text, std::size_t at) {
    if (at == 0) return 0;
    // UTF-8 continuation bytes have the form 10xxxxxx, so stepping back over them reaches the lead
    // byte: from the end of a two-byte letter this moves 2 bytes.
    --at;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    return at;
}

// Takes the offset by value, so decoding does not advance the caller's.
char32_t CodePointAt(std::string_view text, std::size_t at) {
    return Utf8::Next(text, at);
}

/// The end of the character at `at`: its code point and the marks that sit on it.
std::size_t NextBoundary(std::string_view text, std::size_t at) {
    if (at >= text.size()) return text.size();
    Utf8::Next(text, at);
    while (at < text.size()) {
        // Looks ahead on a copy, so the offset moves only past code points that turn out to be
        // marks. An "e" followed by a combining acute accent ends at byte 3.
        std::size_t peek = at;
        if (!Utf8::IsCombining(Utf8::Next(text, peek))) break;
        at = peek;
    }
    return at;
}

/// The start of the character before `at`, marks and all.
std::size_t PreviousBoundary(std::string_view text, std::size_t at) {
    std::size_t start = PreviousCodePoint(text, at);
    while (start > 0 && Utf8::IsCombining(CodePointAt(text, start))) start = PreviousCodePoint(text, start);
    return start;
}

void ShowHostTextInput(bool on) {
    if (Engine::IsRunning()) Engine::CurrentHost().SetTextInput(on);
}

}  // namespace

InputField::InputField() {
    // The ticker calls back through this pointer, so it is set before SetFocused can ever start
    // it.
    caretBlink.field = this;
}

void InputField::Start() {
    // Parts already set are kept. Those not found stay null, and the drawing code checks for that.
    if (!textComponent && !textName.empty())
        if (auto found = Object().Find(textName)) textComponent = found->Get<Label>();
    if (!placeholder && !placeholderName.empty())
        if (auto found = Object().Find(placeholderName)) placeholder = found->Get<Graphic>();
    if (auto label = textComponent; label && !caretImage) {
        auto caretObject = SceneObject::Create("Caret", label->ObjectRef());
        RectTransform& rect = RectTransform::Of(*caretObject);
        // Anchor and pivot both sit at the label's minimum corner, which is the origin PlaceCaret
        // measures from.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        caretObject->Add<LayoutElement>()->SetIgnoreLayout(true);
        caretImage = caretObject->Add<UiImage>();
        // Otherwise the caret would take taps meant for the text under it.
        caretImage->SetRaycastTarget(false);
        caretObject->SetActive(false);
    }
    // Shows a text that was set before the label was known.
    ShowText();
}

void InputField::OnDisable() {
    // Ends the edit first, so a focused field still reports its end edit when it is disabled.
    DeactivateInputField();
    Selectable::OnDisable();
}

bool InputField::Allowed(char32_t c) const {
    // Decided first, because the line break lies below 0x20 and would be refused by the range test
    // that follows. A tab is refused there.
    if (c == '\n') return lineType == LineType::MultiLine;
    // Control characters (C0, DEL and C1) have no place in a text the player sees.
    return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && c <= 0x10FFFF &&
           !(c >= 0xD800 && c <= 0xDFFF);
}

std::string InputField::Clean(std::string_view value) const {
    std::string clean;
    clean.reserve(value.size());
    auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(value.data());
    auto size = utf8proc_ssize_t(value.size());
    for (utf8proc_ssize_t at = 0; at < size;) {
        utf8proc_int32_t c = 0;
        utf8proc_ssize_t length = utf8proc_iterate(bytes + at, size - at, &c);
        // Skipping a single byte guarantees progress and loses only the bad one: an "a", a stray
        // 0xFF and a "b" come out as "ab".
        if (length <= 0) {
            // A malformed byte is dropped and reading goes on after it.
            ++at;
            continue;
        }
        at += length;
        if (Allowed(char32_t(c))) Utf8::Append(clean, char32_t(c));
    }
    return clean;
}

void InputField::SetText(std::string_view value, bool notify) {
    std::string clean = Clean(value);
    if (characterLimit > 0) {
        std::size_t at = 0;
        // The limit counts code points, not bytes, and the cut falls between them: a limit of 3
        // turns "añbc" into "añb", which is 4 bytes.
        for (int count = 0; at < clean.size() && count < characterLimit; ++count) Utf8::Next(clean, at);
        clean.resize(at);
    }
    // An unchanged text leaves the caret where it is and tells no one, so a listener that sets the
    // same text again does not loop.
    if (clean == text) return;
    text = std::move(clean);
    caret = text.size();
    ShowText();
    if (notify) onValueChanged.Invoke(text);
}

void InputField::SetPartNames(std::string newTextName, std::string newPlaceholderName) {
    // The names are read only in Start, so they have to be set before it runs.
    textName = std::move(newTextName);
    placeholderName = std::move(newPlaceholderName);
}

void InputField::SetCharacterLimit(int value) {
    // Zero stands for no limit, and negative values are treated the same.
    characterLimit = value > 0 ? value : 0;
    // Shortening goes through SetText, so the caret moves to the end and listeners are told.
    if (characterLimit > 0 && int(Utf8::Length(text)) > characterLimit) SetText(text);
}

void InputField::SetCaretPosition(std::size_t offset) {
    offset = std::min(offset, text.size());
    // Never inside a character.
    while (offset > 0 && offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80)
        --offset;
    caret = offset;
    // Restarts the blink in its visible half, so the caret shows at once after every move.
    blink = 0;
    PlaceCaret();
}

void InputField::Insert(std::string_view typed) {
    std::string clean = Clean(typed);
    bool changed = false;
    std::size_t count = Utf8::Length(text);
    for (std::size_t at = 0; at < clean.size();) {
        char32_t c = Utf8::Next(clean, at);
        if (onValidateInput) {
            // The validator sees the text with the earlier characters of the same paste already in
            // it. Its answer is checked again, since it may return a character that Clean would
            // have dropped.
            c = onValidateInput(text, caret, c);
            if (c == 0 || !Allowed(c)) continue;
        }
        // Tested after the validator, so refused characters use up none of the limit.
        if (characterLimit > 0 && count >= std::size_t(characterLimit)) break;
        std::string encoded;
        Utf8::Append(encoded, c);
        text.insert(caret, encoded);
        caret += encoded.size();
        ++count;
        changed = true;
    }
    // A whole paste gives one notification, and none when nothing got in.
    if (changed) Changed();
}

void InputField::Backspace() {
    if (caret == 0) return;
    // Takes a letter together with its combining marks, so no mark is left to attach to the
    // character before.
    std::size_t start = PreviousBoundary(text, caret);
    text.erase(start, caret - start);
    caret = start;
    Changed();
}

void InputField::Delete() {
    if (caret >= text.size()) return;
    std::size_t end = NextBoundary(text, caret);
    text.erase(caret, end - caret);
    Changed();
}

void InputField::MoveLeft() {
    SetCaretPosition(PreviousBoundary(text, caret));
}

void InputField::MoveRight() {
    SetCaretPosition(NextBoundary(text, caret));
}

void InputField::MoveHome() {
    // Searches from just before the caret, so a caret already at a line start stays there. In
    // "ab\ncd" with the caret at 5 the break is found at 2 and the caret goes to 3. Zero is
    // handled apart, as subtracting from it would wrap around.
    std::size_t lineStart = caret == 0 ? 0 : text.rfind('\n', caret - 1);
    SetCaretPosition(
        lineType == LineType::MultiLine && lineStart != std::string::npos && caret > 0 ? lineStart + 1 : 0);
}

void InputField::MoveEnd() {
    // A caret standing right before a line break finds that break and stays put.
    std::size_t lineEnd = text.find('\n', caret);
    SetCaretPosition(lineType == LineType::MultiLine && lineEnd != std::string::npos ? lineEnd : text.size());
}

void InputField::Changed() {
    blink = 0;
    // The label is updated before listeners run, so they see field and display in agreement.
    ShowText();
    onValueChanged.Invoke(text);
}

void InputField::ShowText() {
    if (auto label = textComponent) label->SetText(text);
    if (auto shown = placeholder) shown->SetEnabled(text.empty());
    PlaceCaret();
}

void InputField::PlaceCaret() {
    auto image = caretImage;
    auto label = textComponent;
    if (!image || !label) return;
    // The caret shows in the first half of each 1.06 second cycle: at 1.2 seconds the remainder is
    // 0.14, below 0.53, so it is visible.
    bool visible = focused && std::fmod(blink, 2 * BlinkHalfPeriod) < BlinkHalfPeriod;
    image->Object().SetActive(visible);
    if (!visible) return;
    Rect box = label->CaretBox(caret);
    Rect area = label->Transform().GetRect();
    RectTransform& rect = image->Transform();
    // Expressed from the label's minimum corner and moved back half the caret's width, so the bar
    // is centred on the gap between characters.
    rect.SetAnchoredPosition(box.Min() - area.Min() - Vec2{CaretWidth / 2, 0});
    rect.SetSizeDelta({CaretWidth, box.height});
    image->SetColor(label->GetColor());
}

void InputField::ActivateInputField() {
    if (focused || !IsInteractable()) return;
    if (auto* events = EventSystem::Current()) {
        // Selecting calls OnSelect, which normally sets the focus. If this object was already
        // selected, no such call comes, and the direct call below does it.
        events->SetSelected(ObjectRef());
        if (focused) return;
    }
    SetFocused(true);
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    if (auto* events = EventSystem::Current(); events && events->Selected().Get() == &Object()) {
        // Clearing the selection normally reaches SetFocused through OnDeselect; the direct call
        // below covers a field that is focused without being selected.
        events->SetSelected({});
        if (!focused) return;
    }
    SetFocused(false);
}

void InputField::SetFocused(bool value) {
    // Several paths can end one edit, and this check keeps onEndEdit to a single call.
    if (focused == value) return;
    focused = value;
    ShowHostTextInput(focused);
    if (focused) {
        caret = text.size();
        blink = 0;
        UiSystem::Get().StartTicking(this, &caretBlink);
        PlaceCaret();
        return;
    }
    // The flag is already false, so this hides the caret before the listeners run.
    PlaceCaret();
    onEndEdit.Invoke(text);
}

void InputField::OnSelect() {
    if (IsInteractable()) SetFocused(true);
}

void InputField::OnDeselect() {
    SetFocused(false);
}

void InputField::OnPointerClick(PointerData& data) {
    if (!IsInteractable()) return;
    // Gaining the focus puts the caret at the end, so the tapped position is applied only
    // afterwards.
    ActivateInputField();
    if (auto label = textComponent; label && focused)
        SetCaretPosition(label->OffsetAt(label->Transform().ScreenToLocal(data.position)));
}

void InputField::OnUpdateSelected() {
    if (!focused) return;
    if (!Input::TypedText().empty()) Insert(Input::TypedText());
    if (Input::Pressed(Key::Paste)) Insert(Input::PastedText());
    if (Input::Pressed(Key::Backspace)) Backspace();
    if (Input::Pressed(Key::Delete)) Delete();
    if (Input::Pressed(Key::Left)) MoveLeft();
    if (Input::Pressed(Key::Right)) MoveRight();
    if (Input::Pressed(Key::Home)) MoveHome();
    if (Input::Pressed(Key::End)) MoveEnd();
    // Handled last, so text typed in the same frame is inserted before Enter ends the edit.
    if (Input::Pressed(Key::Enter)) {
        if (lineType == LineType::MultiLine)
            Insert("\n");
        else
            DeactivateInputField();
    }
}

bool InputField::TickCaret(float delta) {
    if (!focused) return false;
    bool wasVisible = std::fmod(blink, 2 * BlinkHalfPeriod) < BlinkHalfPeriod;
    blink += delta;
    bool visible = std::fmod(blink, 2 * BlinkHalfPeriod) < BlinkHalfPeriod;
    // The caret is placed again only when its visibility flips, not on every tick.
    if (visible != wasVisible) PlaceCaret();
    return true;
}

}  // namespace Quenvar
