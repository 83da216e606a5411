#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "core/widgets/NewScrollText.h"
#include "core/widgets/TextExtension.h"
#include "core/widgets/TextLocaliserUI.h"
#include "data/tables/LocalDataManager.h"
#include "engine/render/Font.h"
#include "engine/render/Utf8.h"

namespace Quenvar::Music {
namespace {

using Texts = WidgetTest;

TEST(LocalisedTextFormat, FillsNumberedPlaceholdersAndLeavesTheRestAlone) {
    const std::vector<std::string> param{"7", "{0}"};
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Need {0}KB, {1}!", "Need 7KB, {0}!"},  // a parameter is not formatted again
        {"{2} and {x} and {", "{2} and {x} and {"},
        {"{{0}} costs {0}", "{0} costs 7"},
    };
    for (auto [text, shown] : cases) EXPECT_EQ(LocalisedText::Format(text, param), shown) << text;
}

TEST_F(Texts, ALocalisedLabelFollowsTheLanguageWithItsParametersAndFaces) {
    auto canvas = MakeCanvas(0.0f);
    auto title = Box("Title", canvas, {600, 60});
    auto label = title->Add<Label>();
    const Font* own = Font::Find("Quicksand-Bold");
    label->SetFont(own);
    auto localiser = title->Add<TextLocaliserUI>();
    // A plain label that a template gave a key follows too.
    auto yes = Box("Yes", canvas, {200, 60})->Add<Label>();
    yes->SetKey("confirm_yes");
    // A label in the game's regular face.
    auto body = Box("Body", canvas, {600, 60});
    auto bodyLabel = body->Add<Label>();
    body->Add<TextLocaliserUI>()->SetKey("confirm_no");

    localiser->SetKey("notice_download", {"512"});
    EXPECT_EQ(label->Text(), "Need download 512KB to play game!");
    EXPECT_EQ(label->GetFont(), own);

    language = 1;
    TextLocaliserUI::ReloadAll();
    EXPECT_EQ(label->Text(), "Cần tải 512 KB để vào game!");
    // The built-in face is the game's own, which draws every Vietnamese letter: the label keeps its face
    // and its weight.
    ASSERT_NE(label->GetFont(), nullptr);
    EXPECT_EQ(label->GetFont(), own);
    EXPECT_TRUE(label->GetFont()->IsBold());
    EXPECT_EQ(label->GetFont(), &Font::BuiltInLike(own));
    EXPECT_NE(label->GetFont(), &Font::BuiltIn());
    EXPECT_EQ(bodyLabel->GetFont(), &Font::BuiltIn());
    EXPECT_EQ(yes->Text(), "Có");

    // Hidden, a label wears its own face; shown again, it reads its text in the language of the moment.
    title->SetActive(false);
    EXPECT_EQ(label->GetFont(), own);
    language = 0;
    title->SetActive(true);
    EXPECT_EQ(label->Text(), "Need download 512KB to play game!");
    EXPECT_EQ(label->GetFont(), own);

    // Once the text table loads, it wins over the built-in texts.
    Data::LocalDataManager::GetInstance().OnTextFileLoaded(
        "localisitionconfig", "key;en_value;vi_value\nnotice_download;Get {0} KB first;Tải {0} KB trước\n");
    localiser->Reload();
    EXPECT_EQ(label->Text(), "Get 512 KB first");

    localiser->SetKey("");
    EXPECT_EQ(label->Text(), "");
}

TEST_F(Texts, AMarqueeScrollsOnlyATextWiderThanItsFrameAndComesBackToItsStart) {
    auto canvas = MakeCanvas(0.0f);
    auto frame = Box("Frame", canvas, {300, 50});
    auto makeLabel = [&](std::string name) {
        auto object = Box(std::move(name), frame, {300, 50});
        auto label = object->Add<Label>();
        label->SetWrap(false);
        label->SetFontSize(30);
        return label;
    };
    auto text = makeLabel("Text");
    auto clone = makeLabel("Clone");
    auto marquee = frame->Add<NewScrollText>();
    marquee->makeTextCenter = true;
    RectTransform& rect = text->Transform();

    marquee->SetText("A title far too long to fit inside this little frame");
    ASSERT_TRUE(marquee->NeedScroll());
    EXPECT_TRUE(clone->Object().ActiveSelf());
    float period = marquee->ScrollLength() / 40;  // speed 2 is 40 units a second
    RunFor(0.5);
    EXPECT_NEAR(rect.AnchoredPosition().x, -20, 1);
    EXPECT_NEAR(clone->Transform().AnchoredPosition().x, rect.AnchoredPosition().x + marquee->ScrollLength(),
                0.01);
    // A quarter of a second past one whole run, it is a quarter of a second along again.
    RunFor(period - 0.25);
    EXPECT_NEAR(rect.AnchoredPosition().x, -10, 1.5);

    marquee->SetText("Short");
    RunFor(0.5);
    EXPECT_FALSE(marquee->NeedScroll());
    EXPECT_FALSE(clone->Object().ActiveSelf());
    EXPECT_EQ(rect.Pivot(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(0, 0));
}

TEST_F(Texts, TheMarqueesTwinScrollsItsTextWithTabsAndItsCloneFollowsTheLabel) {
    auto canvas = MakeCanvas(0.0f);
    auto frame = Box("Frame", canvas, {300, 50});
    auto labelIn = [&](std::string name) {
        auto label = Box(std::move(name), frame, {300, 50})->Add<Label>();
        label->SetWrap(false);
        label->SetFontSize(30);
        return label;
    };
    auto text = labelIn("Text");
    auto clone = labelIn("Clone");
    auto marquee = frame->Add<ScrollText>();

    marquee->SetText("A title far too long to fit inside this little frame");
    ASSERT_TRUE(marquee->NeedScroll());
    EXPECT_EQ(text->Text(), "A title far too long to fit inside this little frame\t\t");
    RunFor(0.1);
    EXPECT_EQ(clone->Text(), text->Text());

    // Whoever changes the label while it scrolls, the clone and the run's length follow.
    float before = marquee->ScrollLength();
    text->SetText("An even longer title that somebody else wrote into the label meanwhile");
    RunFor(0.1);
    EXPECT_EQ(clone->Text(), text->Text());
    EXPECT_GT(marquee->ScrollLength(), before);
    EXPECT_NEAR(clone->Transform().AnchoredPosition().x,
                text->Transform().AnchoredPosition().x + marquee->ScrollLength(), 1);
}

TEST_F(Texts, AnEllipsisKeepsWhatFitsLessThreeCharacters) {
    auto canvas = MakeCanvas(0.0f);
    auto label = Box("Name", canvas, {100, 50})->Add<Label>();
    label->SetWrap(false);
    const std::string name = "Độc tấu đàn bầu ABCD";  // 20 characters, several bytes long each
    ASSERT_EQ(Utf8::Length(name), 20u);
    auto widthOf = [&](std::size_t characters) {
        std::size_t at = 0;
        for (std::size_t i = 0; i < characters; ++i) Utf8::Next(name, at);
        label->SetText(name.substr(0, at));
        return label->PreferredWidth();
    };
    // A frame that fits exactly the first 12.
    label->Transform().SetSizeDelta({(widthOf(12) + widthOf(13)) / 2, 50});

    TextExtension::SetTextWidthEllipsis(*label, name);
    EXPECT_EQ(label->Text(), "Độc tấu đ...");
    TextExtension::SetTextWidthEllipsis(*label, "Đàn");
    EXPECT_EQ(label->Text(), "Đàn");
}

}  // namespace
}  // namespace Quenvar::Music
