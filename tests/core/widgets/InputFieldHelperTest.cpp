#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "core/widgets/InputFieldHelper.h"

namespace Quenvar::Music {
namespace {

class FieldHelper : public WidgetTest {
protected:
    Ref<SceneObject> canvas = MakeCanvas();
    Ref<SceneObject> panel = Box("Panel", canvas, {800, 1200});
    Ref<SceneObject> fieldObject = Box("NameField", panel, {600, 100});
    Ref<InputField> field;
    Ref<InputFieldHelper> helper;

    FieldHelper() {
        host.size = {1125, 2000};
        fieldObject->Add<UiImage>();
        Box("Text", fieldObject, {580, 90})->Add<Label>();
        field = fieldObject->Add<InputField>();
        // The field's centre 800 px above the screen's foot.
        RectTransform::Of(*fieldObject).SetAnchoredPosition({0, 800 - 1000});
        auto object = SceneObject::Create("Helper", canvas);
        helper = object->Add<InputFieldHelper>();
        helper->inputFiled = field;
        helper->adjustPosition = true;
        helper->changePositionTransform = &RectTransform::Of(*panel);
        helper->canvas = canvas->Get<Canvas>();
        helper->validateList = {"Zs", "So"};
        Frame();
    }
};

TEST_F(FieldHelper, RefusesTheListedCategories) {
    field->Insert("An ♪ h");
    EXPECT_EQ(field->Text(), "Anh");
}

TEST_F(FieldHelper, LiftsThePanelAboveTheKeyboardAndGlidesItBack) {
    RectTransform& rect = RectTransform::Of(*panel);
    // The panel's foot and top, as lifts from where it rests.
    float bottom = rect.OffsetMin().y, top = rect.OffsetMax().y;
    auto lift = [&] { return std::pair(rect.OffsetMin().y - bottom, rect.OffsetMax().y - top); };
    ASSERT_FLOAT_EQ(fieldObject->WorldPosition().y, 800);
    InputFieldHelper::KeyboardChanged(true, 700);
    Frame();
    // Half the field, the keyboard and a tenth of the screen, less where the field stands.
    EXPECT_EQ(helper->TargetDiff(), 50 + 700 + 200 - 800);
    EXPECT_NEAR(lift().first, 0.15f * 150, 1e-3);
    Frame();
    EXPECT_NEAR(lift().second, 0.15f * 150 + 0.15f * (150 - 0.15f * 150), 1e-3);
    Frames(60);
    EXPECT_NEAR(lift().first, 150, 0.5);
    // The lift was taken where the field stood as the keyboard opened, not where it was lifted to.
    EXPECT_EQ(helper->TargetDiff(), 150);

    InputFieldHelper::KeyboardChanged(false, 0);
    Frames(60);
    EXPECT_NEAR(lift().first, 0, 0.5);
    EXPECT_NEAR(lift().second, 0, 0.5);
    EXPECT_EQ(helper->TargetDiff(), 0);
}

}  // namespace
}  // namespace Quenvar::Music
