#include "engine/ui/InputField.h"

#include <gtest/gtest.h>
#include <utf8proc.h>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"

namespace Quenvar {
namespace {

bool WellFormed(std::string_view text) {
    auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    for (utf8proc_ssize_t at = 0; at < utf8proc_ssize_t(text.size());) {
        utf8proc_int32_t c;
        utf8proc_ssize_t length = utf8proc_iterate(bytes + at, utf8proc_ssize_t(text.size()) - at, &c);
        if (length <= 0) return false;
        at += length;
    }
    return true;
}

class InputFields : public UiTest {
protected:
    Ref<SceneObject> canvas = MakeCanvas(0.6f);
    Ref<SceneObject> box = Target("NameField", canvas, {500, 80}, {0, 200});
    Ref<Label> text;
    Ref<Label> placeholder;
    Ref<InputField> field;
    std::vector<std::string> ended;

    InputFields() {
        auto textObject = Box("Text", box, {480, 60});
        text = textObject->Add<Label>();
        text->SetWrap(false);
        auto hint = Box("Placeholder", box, {480, 60});
        placeholder = hint->Add<Label>();
        placeholder->SetText("Your name");
        field = box->Add<InputField>();
        field->onEndEdit.AddListener([this](const std::string& value) { ended.push_back(value); });
        Frame();
    }
    // Taken down while `ended` is still there: a focused field ends its edit as it goes.
    ~InputFields() override { canvas->Destroy(); }
};

TEST_F(InputFields, EditsMultibyteTextAtTheCaret) {
    EXPECT_TRUE(placeholder->Enabled());
    Tap(CentrePixel(*box));
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(host.textInput);

    Type("Grüße ");
    Type("日本");
    EXPECT_EQ(field->Text(), "Grüße 日本");
    EXPECT_EQ(text->Text(), "Grüße 日本");
    EXPECT_FALSE(placeholder->Enabled());

    Press(Key::Left);
    Press(Key::Left);
    Press(Key::Backspace);  // the space
    Press(Key::Delete);     // 日
    EXPECT_EQ(field->Text(), "Grüße本");
    Press(Key::Home);
    Press(Key::Right);
    Press(Key::Right);
    Press(Key::Right);
    Press(Key::Backspace);  // ü, two bytes
    EXPECT_EQ(field->Text(), "Grße本");
    // A letter and the accent on it go together.
    Press(Key::End);
    Type("e\xCC\x81");
    Press(Key::Backspace);
    EXPECT_EQ(field->Text(), "Grße本");

    Press(Key::Enter);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(host.textInput);
    EXPECT_EQ(ended, std::vector<std::string>{"Grße本"});
}

TEST_F(InputFields, NeverLetsMalformedTextIn) {
    Tap(CentrePixel(*box));
    // A lone lead byte, stray continuation bytes, a surrogate, a five-byte form, an overlong slash, a lead
    // byte past the last plane, and control characters.
    Type(
        "a\xC3"
        "b\x80\xBF"
        "c\xED\xA0\x80"
        "d\xF8\x88\x80\x80\x80"
        "e\xC0\xAF"
        "f\xF5\x80\x80"
        "g\x01\x7F\n");
    EXPECT_EQ(field->Text(), "abcdefg");
    field->SetText("ok\xFF\xFE", false);
    EXPECT_EQ(field->Text(), "ok");

    // Pasted text goes through the same door; a line break has no place on one line.
    host.clipboard = "x\xE2\x82\ny\xE2\x82\xAC";
    HostEvent paste;
    paste.kind = HostEvent::Kind::KeyDown;
    paste.key = int(Key::Paste);
    host.events.push_back(paste);
    Frame();
    EXPECT_EQ(field->Text(), "okxy€");
    EXPECT_TRUE(WellFormed(field->Text()));
}

TEST_F(InputFields, LimitsAndValidationCountCharactersNotBytes) {
    field->SetCharacterLimit(4);
    // As a helper refusing blanks would.
    field->onValidateInput = [](std::string_view, std::size_t, char32_t c) -> char32_t {
        return c == ' ' ? 0 : c;
    };
    Tap(CentrePixel(*box));
    Type("é ü 日本語");
    EXPECT_EQ(field->Text(), "éü日本");
    Type("x");
    EXPECT_EQ(field->Text(), "éü日本");
    field->SetText("ÄÖÜßẞ");
    EXPECT_EQ(field->Text(), "ÄÖÜß");
}

TEST_F(InputFields, ATapElsewhereEndsTheEdit) {
    auto other = Target("Other", canvas, {200, 100}, {0, -300});
    Frame();
    Tap(CentrePixel(*box));
    Type("Ana");
    Tap(CentrePixel(*other));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(host.textInput);
    EXPECT_EQ(ended, std::vector<std::string>{"Ana"});
    // Typing now goes nowhere.
    Type("x");
    EXPECT_EQ(field->Text(), "Ana");
}

}  // namespace
}  // namespace Quenvar
