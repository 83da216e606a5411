#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Quenvar {
namespace {

class PointerEvents : public UiTest {
protected:
    Ref<SceneObject> canvas = MakeCanvas();

    /// A button that counts its clicks.
    Ref<SceneObject> CountingButton(std::string name, Ref<SceneObject> parent, Vec2 position, int& clicks) {
        auto object = Target(std::move(name), parent, {200, 120}, position);
        object->Add<Button>()->onClick.AddListener([&clicks] { ++clicks; });
        return object;
    }
};

TEST_F(PointerEvents, TwoFingersPressTwoButtonsAtOnce) {
    int leftClicks = 0, rightClicks = 0;
    auto left = CountingButton("Left", canvas, {-200, 0}, leftClicks);
    auto right = CountingButton("Right", canvas, {200, 0}, rightClicks);
    Frame();
    Down(0, CentrePixel(*left));
    Down(1, CentrePixel(*right));
    RunFor(0.2);
    // Both sink while held.
    EXPECT_TRUE(left->Get<Button>()->IsPressed());
    EXPECT_TRUE(right->Get<Button>()->IsPressed());
    EXPECT_LT(left->LocalScale().x, 0.96f);
    EXPECT_LT(right->LocalScale().x, 0.96f);

    Up(1, CentrePixel(*right));
    Frame();
    EXPECT_EQ(rightClicks, 1);
    EXPECT_EQ(leftClicks, 0);
    EXPECT_TRUE(left->Get<Button>()->IsPressed());
    Up(0, CentrePixel(*left));
    RunFor(0.2);
    EXPECT_EQ(leftClicks, 1);
    EXPECT_EQ(rightClicks, 1);
    EXPECT_EQ(left->LocalScale(), Vec2(1, 1));
    EXPECT_EQ(right->LocalScale(), Vec2(1, 1));
}

TEST_F(PointerEvents, OnlyALiftOverTheSameEnabledButtonClicks) {
    int clicks = 0, behindClicks = 0, disabledClicks = 0;
    auto button = CountingButton("Button", canvas, {0, 300}, clicks);
    Vec2 centre = CentrePixel(*button);
    Vec2 away = centre + Vec2{0, 400};

    // Slid off and lifted elsewhere: no click, and it stops looking pressed as the finger leaves.
    Down(0, centre);
    Frame();
    Move(0, away);
    Frame();
    EXPECT_FALSE(button->Get<Button>()->IsPressed());
    Up(0, away);
    Frame();
    EXPECT_EQ(clicks, 0);

    // Slid off and back again: a click.
    Down(0, centre);
    Frame();
    Move(0, away);
    Frame();
    Move(0, centre);
    Frame();
    Up(0, centre);
    Frame();
    EXPECT_EQ(clicks, 1);

    // A tap on the button's picture, a child of it, is the button's.
    auto icon = Target("Icon", button, {40, 40});
    Tap(CentrePixel(*icon));
    EXPECT_EQ(clicks, 2);

    // A disabled button takes the tap and does nothing with it, not even pass it on.
    auto behind = CountingButton("Behind", canvas, {0, -300}, behindClicks);
    auto disabled = CountingButton("Disabled", behind, {0, 0}, disabledClicks);
    disabled->Get<Button>()->SetInteractable(false);
    Tap(CentrePixel(*disabled));
    EXPECT_EQ(disabledClicks, 0);
    EXPECT_EQ(behindClicks, 0);
    EXPECT_EQ(disabled->Get<Button>()->CurrentState(), Selectable::State::Disabled);

    // A canvas group that turns controls off does so for everything below it.
    behind->Add<CanvasGroup>()->SetInteractable(false);
    Tap(CentrePixel(*behind) + Vec2{80, 0});
    EXPECT_EQ(behindClicks, 0);
}

TEST_F(PointerEvents, HitsFollowCanvasOrderGroupsAndMasks) {
    // Made first, but sorted above: sort order comes before tree order.
    auto top = MakeCanvas(std::nullopt, 5);
    auto dialog = Target("Dialog", top, {400, 400});
    auto back = Target("Back", canvas, {720, 1280});
    auto view = Box("View", canvas, {300, 100}, {0, -400});
    view->Add<RectMask>();
    auto row = Target("Row", view, {300, 100}, {0, -60});
    // Same sort order as the back canvas but later in the tree, so above it.
    auto later = MakeCanvas();
    auto badge = Target("Badge", later, {50, 50}, {300, 600});
    Frame();

    struct Case {
        Vec2 screen;
        Ref<SceneObject> expected;
        const char* what;
    };
    const Case cases[] = {
        {{360, 640}, dialog, "the higher canvas covers the lower"},
        {{20, 20}, back, "outside the dialog"},
        {{360, 220}, row, "the part of the row inside its mask"},
        {{360, 170}, back, "the part of the row outside its mask"},
        {{660, 1240}, badge, "a later canvas of the same order"},
    };
    for (const Case& c : cases) EXPECT_EQ(EventSystem::ObjectAt(Pixel(c.screen)), c.expected) << c.what;

    // A group that lets pointers through.
    dialog->Add<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(EventSystem::ObjectAt(Pixel({360, 640})), back);
}

TEST_F(PointerEvents, ASliderFollowsTheFingerInWholeSteps) {
    auto track = Target("Slider", canvas, {400, 40});
    auto fill = Box("Fill", track, {});
    auto handle = Box("Handle", track, {40, 40});
    auto slider = track->Add<Slider>();
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&values](float v) { values.push_back(v); });
    Frame();

    Vec2 left = Pixel(RectTransform::Of(*track).WorldRect().Min()) - Vec2{0, 20};
    DragTo(0, left + Vec2{100, 0}, left + Vec2{320, 0}, 4);
    Up(0, left + Vec2{320, 0});
    Frame();
    EXPECT_EQ(slider->Value(), 8);
    EXPECT_EQ(values.front(), 3);
    EXPECT_EQ(values.back(), 8);
    EXPECT_FLOAT_EQ(RectTransform::Of(*fill).AnchorMax().x, 0.8f);
    EXPECT_FLOAT_EQ(RectTransform::Of(*handle).AnchorMin().x, 0.8f);
}

TEST_F(PointerEvents, AToggleGroupKeepsOneOn) {
    auto tabs = Box("Tabs", canvas, {600, 100});
    auto group = tabs->Add<ToggleGroup>();
    std::vector<Ref<Toggle>> toggles;
    for (int i = 0; i < 3; ++i) {
        auto tab = Target(fmt::format("Tab{}", i), tabs, {200, 100}, {float(i - 1) * 200, 0});
        auto mark = Target("Mark", tab, {20, 20});
        auto toggle = tab->Add<Toggle>();
        toggle->SetMark(mark->Get<Graphic>());
        toggle->SetGroup(group);
        toggles.push_back(toggle);
    }
    toggles[0]->SetIsOn(true);
    Frame();

    Tap(CentrePixel(toggles[1]->Object()) + Vec2{50, 0});
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    // Tapping the one that is on leaves it on.
    Tap(CentrePixel(toggles[1]->Object()) + Vec2{50, 0});
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_EQ(group->ActiveToggle(), toggles[1]);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(toggles[std::size_t(i)]->Mark()->Enabled(), i == 1);
}

}  // namespace
}  // namespace Quenvar
