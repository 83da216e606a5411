/*
 * Drives a search field with simulated taps, typing and key presses, and records its two callbacks
 * in one list. That shared list is what lets the test check their order as well as their number.
 */
#include "core/widgets/SubmitInputField.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"

namespace Quenvar::Music {
namespace {

class SubmitField : public UiTest {
protected:
    Ref<SceneObject> canvas = MakeCanvas(0.6f);
    Ref<SceneObject> box = Target("SearchField", canvas, {500, 80}, {0, 200});
    Ref<SubmitInputField> field;
    std::vector<std::string> events;

    SubmitField() {
        Box("Text", box, {480, 60})->Add<Label>()->SetWrap(false);
        field = box->Add<SubmitInputField>();
        field->onEndEdit.AddListener([this](const std::string& text) { events.push_back("end " + text); });
        // The text is read from the field when the callback runs, so the entry also shows that the
        // edit's text is still there by then.
        field->OnKeyboardDone = [this] { events.push_back("done " + field->Text()); };
        Frame();
    }
    ~SubmitField() override { canvas->Destroy(); }
};

TEST_F(SubmitField, OnlyTheKeyboardsDoneKeySaysDoneAndOnlyAfterTheEditEnds) {
    Tap(CentrePixel(*box));
    Type("ode");
    Press(Key::Enter);
    EXPECT_EQ(events, (std::vector<std::string>{"end ode", "done ode"}));
    EXPECT_FALSE(field->IsFocused());

    // Tapping elsewhere ends the edit without a "done"; Enter on an unfocused field does nothing.
    events.clear();
    // The second edit goes on from the text left by the first, so " joy" gives "ode joy".
    Tap(CentrePixel(*box));
    Type(" joy");
    Tap({5, 5});
    Press(Key::Enter);
    EXPECT_EQ(events, std::vector<std::string>{"end ode joy"});
}

}  // namespace
}  // namespace Quenvar::Music
