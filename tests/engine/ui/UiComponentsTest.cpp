/*
 * Writes small XML templates into a temporary asset directory, instantiates them and checks what
 * comes out, through the same calls a game would make. One test follows a whole dialog from its
 * text to built components, then runs a frame, taps a button and asks what shows on screen. The
 * other feeds in a bad attribute value and reads the error message. The fixture swaps process-wide
 * settings, templates and the label localiser, so each test starts from its own files and leaves
 * nothing behind for the next.
 */
#include "engine/ui/UiComponents.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/host/Settings.h"
#include "engine/io/Files.h"
#include "engine/render/Font.h"
#include "engine/scene/OnScreen.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "support/TempDir.h"

namespace Quenvar {
namespace {

class UiTemplates : public UiTest {
protected:
    TempDir assets;
    // Member initialisers run before the constructor body, so this copy is taken while ASSETS_DIR
    // still has its old value, and the destructor can put it back.
    Settings saved = Settings::Current();

    UiTemplates() {
        Settings::Current().Set("ASSETS_DIR", assets.Path().string());
        Templates::Forget();
        RegisterUiComponents();
        Write("Theme", R"(<Theme><Color name="gold" value="#FFC53D"/></Theme>)");
    }
    ~UiTemplates() override {
        // The localiser belongs to the Label class, not to one label, so it would outlast the test
        // that set it.
        Label::SetLocaliser({});
        Settings::Current() = saved;
        Templates::Forget();
    }
    // The path has neither root nor extension, as in Instantiate: "Prefabs/Star" is written to
    // Resources/Prefabs/Star.xml. ASSERT_TRUE needs a function returning void, and on failure it
    // leaves only this helper, so the calling test goes on.
    void Write(std::string_view path, std::string_view text) {
        ASSERT_TRUE(Files::ReplaceWhole(assets / "Resources" / (std::string(path) + ".xml"), text));
    }
};

TEST_F(UiTemplates, ADialogTemplateBuildsAWorkingInterface) {
    // Any other key reads "?", so "Well done" below proves that the label passed on its key and
    // did not keep its own text.
    Label::SetLocaliser([](std::string_view key) { return key == "ok_title" ? "Well done" : "?"; });
    Write("Prefabs/Star",
          R"(<Object name="Star"><RectTransform size="64,64" position="0,0"/><Image/></Object>)");
    // The host's 720×1280 screen equals the scaler's reference, so the scale is 1 whatever the
    // match, and sizes written here can be compared directly with world rects.
    Write("Prefabs/Notice", R"(<Object name="Notice">
        <Include path="Prefabs/Star" name="Star" position="200,-500"/>
        <Canvas sortOrder="10"/>
        <CanvasScaler reference="720,1280" match="0.6"/>
        <CanvasGroup alpha="0.5"/>
        <Object name="Panel">
          <RectTransform anchors="0.5,0.5,0.5,0.5" pivot="0.5,1" size="600,400" position="0,200"/>
          <Image color="#FFFFFF" slice="24"/>
          <VerticalLayoutGroup padding="24" spacing="12" expandHeight="false"/>
          <Object name="Title">
            <Label text="Title" key="ok_title" size="40" align="center" font="Quicksand-Bold"/>
            <LayoutElement preferredHeight="60"/>
          </Object>
          <Object name="OKButton"><Image color="gold"/><Button/><LayoutElement preferredHeight="96"/></Object>
        </Object>
        <Object name="List">
          <RectTransform size="400,300" position="0,-300"/>
          <ScrollView horizontal="false" movement="clamped"/>
          <Object name="Viewport"><RectTransform fill="true" offsetMin="8,8" offsetMax="-8,-8"/>
            <Object name="Content">
            <Object name="Shown"><RectTransform size="100,100"/><Image/></Object>
            <Object name="Scrolled"><RectTransform size="100,100" position="0,-1000"/><Image/></Object>
          </Object></Object>
        </Object>
      </Object>)");
    auto notice = Templates::Instantiate("Prefabs/Notice");
    int clicks = 0;
    notice->Find("OKButton")->Get<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    Frame();

    EXPECT_EQ(notice->Get<Canvas>()->SortOrder(), 10);
    EXPECT_FLOAT_EQ(notice->Get<CanvasScaler>()->MatchWidthOrHeight(), 0.6f);
    EXPECT_FLOAT_EQ(notice->Get<CanvasGroup>()->Alpha(), 0.5f);
    auto panel = notice->Find("Panel");
    EXPECT_EQ(RectTransform::Of(*panel).Pivot(), Vec2(0.5f, 1));
    EXPECT_EQ(panel->Get<UiImage>()->GetType(), UiImage::Type::Sliced);
    // The single number in slice="24" sets all four borders.
    EXPECT_EQ(panel->Get<UiImage>()->Borders(), (SpriteBorders{24, 24, 24, 24}));

    auto title = notice->Find("Title")->Get<Label>();
    EXPECT_EQ(title->Text(), "Well done");
    EXPECT_EQ(title->Key(), "ok_title");
    EXPECT_EQ(title->GetFont(), Font::Find("Quicksand-Bold"));
    EXPECT_EQ(title->GetAlignment(), Alignment::MiddleCenter);
    // Laid out from the panel's top, inside its padding.
    Rect titleRect = RectTransform::Of(title->Object()).WorldRect();
    Rect panelRect = RectTransform::Of(*panel).WorldRect();
    // Interface space has y pointing up, so the top edge is Max().y and the padding is subtracted
    // from it.
    EXPECT_NEAR(titleRect.Max().y, panelRect.Max().y - 24, 1e-2);
    // The padding counts on both sides: 600 - 2 × 24 = 552.
    EXPECT_NEAR(titleRect.width, panelRect.width - 48, 1e-2);
    // The name "gold" is looked up in the Theme file that the fixture wrote.
    EXPECT_EQ(notice->Find("OKButton")->Get<UiImage>()->GetColor(), Color::Hex(0xFFC53D));

    Tap(CentrePixel(*notice->Find("OKButton")));
    EXPECT_EQ(clicks, 1);

    // An include's position places what it includes.
    EXPECT_EQ(RectTransform::Of(*notice->Find("Star")).AnchoredPosition(), Vec2(200, -500));

    auto list = notice->Find("List")->Get<ScrollView>();
    EXPECT_FALSE(list->Horizontal());
    EXPECT_EQ(list->GetMovementType(), ScrollView::MovementType::Clamped);
    EXPECT_EQ(&list->Viewport().Object(), notice->Find("Viewport").Get());
    EXPECT_EQ(list->Content().Get(), &RectTransform::Of(*notice->Find("Content")));
    // The template puts no mask on the viewport; the ScrollView brings it.
    EXPECT_TRUE(notice->Find("Viewport")->Get<RectMask>());
    // Offsets beside a fill inset it.
    Rect listRect = RectTransform::Of(list->Object()).WorldRect();
    Rect viewportRect = RectTransform::Of(*notice->Find("Viewport")).WorldRect();
    // Each side is inset by 8, so the 400×300 list leaves a viewport of 384×284.
    EXPECT_NEAR(viewportRect.width, listRect.width - 16, 1e-2);
    EXPECT_NEAR(viewportRect.height, listRect.height - 16, 1e-2);

    // What a test driver sees: where things show, what labels read, and nothing scrolled out of view.
    auto look = OnScreen::Of(title->Object());
    // An assertion that ends the test, because the next lines dereference the result.
    ASSERT_TRUE(look);
    EXPECT_EQ(look->text, "Well done");
    EXPECT_EQ(look->pixels, UiSystem::WindowRect(RectTransform::Of(title->Object())));
    EXPECT_TRUE(OnScreen::Of(*notice->Find("Shown")));
    // It lies 1000 down inside a viewport only 284 high, so the mask hides all of it.
    EXPECT_FALSE(OnScreen::Of(*notice->Find("Scrolled")));
    // The group sits on the root, two levels above the title, and no frame runs before the check:
    // the answer follows the current alpha, not the last drawing.
    notice->Get<CanvasGroup>()->SetAlpha(0);
    EXPECT_FALSE(OnScreen::Of(title->Object()));
}

TEST_F(UiTemplates, AMistakeNamesTheFileAndTheAttribute) {
    Write("Prefabs/Broken", R"(<Object name="Broken"><Label align="middle"/></Object>)");
    try {
        Templates::Instantiate("Prefabs/Broken");
        // FAIL records the failure and returns from the test, so the handler below sees only what
        // Instantiate throws.
        FAIL() << "a bad alignment was taken";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("Prefabs/Broken"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("align"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace Quenvar
