/*
 * Checks what the interface sends to the renderer by counting triangles and comparing sort keys in
 * the host's recorder. The recorder is refilled on each draw, so every check follows a Frame and
 * sees that last frame alone.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace Quenvar {
namespace {

using UiDrawing = UiTest;

TEST_F(UiDrawing, CanvasesDrawOverTheWorldInTheirOrderAndSkipWhatCannotShow) {
    // The dialog is made first but has the higher sort order, so creation order alone would put it
    // underneath.
    auto dialog = MakeCanvas(0.6f, 5);
    Target("Dim", dialog, {720, 1280})->Get<UiImage>()->SetColor({0, 0, 0, 0.5f});
    auto menu = MakeCanvas(0.6f);
    Target("Card", menu, {200, 200});
    // Centred 2000 to the right and 100 wide, it starts at 1950, far past the screen's edge.
    Target("OffScreen", menu, {100, 100}, {2000, 0});
    auto faded = Target("Faded", menu, {100, 100});
    faded->Add<CanvasGroup>()->SetAlpha(0);
    Box("Title", menu, {300, 60})->Add<Label>()->SetText("Level 3");
    Frame();

    const auto& drawn = host.recorder.drawn;
    ASSERT_FALSE(drawn.empty());
    std::uint32_t menuTriangles = 0, dialogTriangles = 0;
    for (const auto& command : drawn) {
        // The overlay number is the canvas's rank, not its sort order: order 0 gets Overlay(0) and
        // order 5 gets Overlay(1).
        EXPECT_GE(command.key, SortKey::Overlay(0)) << "the interface draws after every camera";
        (command.key == SortKey::Overlay(0) ? menuTriangles : dialogTriangles) += command.triangles;
    }
    // The card (2) and the title's text; not the image off screen, nor the one faded out.
    EXPECT_GT(menuTriangles, 2u);
    // Below 6 in all, so the text may add at most 3 triangles to the card's 2.
    EXPECT_LT(menuTriangles, 2u + 2 + 2);
    EXPECT_EQ(dialogTriangles, 2u);
    EXPECT_EQ(drawn.back().key, SortKey::Overlay(1));
}

TEST_F(UiDrawing, AGroupFadesAsOneUnderItsClipsAndTweens) {
    auto menu = MakeCanvas(0.6f);
    auto panel = Target("Panel", menu, {300, 300});
    Target("Icon", panel, {100, 100});
    auto group = panel->Add<CanvasGroup>();
    // The panel's own image and its child's, each drawn as two triangles, until the group fades out.
    auto triangles = [&] {
        std::uint32_t sum = 0;
        for (const auto& command : host.recorder.drawn) sum += command.triangles;
        return sum;
    };
    Frame();
    EXPECT_EQ(triangles(), 4u);

    auto player = panel->Add<ClipPlayer>();
    Clip hide{"hide"};
    hide.Key("", ClipProperty::Alpha, 0, {1}).Key("", ClipProperty::Alpha, 0.1f, {0});
    player->AddClip(std::move(hide));
    player->Play(0, "hide");
    // Twelve frames of 1/60 make 0.2 seconds, twice the clip's length, so the last key is reached.
    for (int i = 0; i < 12; ++i) Frame();
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_EQ(triangles(), 0u) << "the keyframes fade the whole panel";

    // Takes the clip off the player first, leaving the tween alone to drive the alpha.
    player->ClearTracks();
    Tweens::FadeGroup(group, 1, 0.1f);
    for (int i = 0; i < 12; ++i) Frame();
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_EQ(triangles(), 4u);
}

}  // namespace
}  // namespace Quenvar
