/*
 * Checks the loading overlay: when it appears and goes, what it writes, and how a blank background
 * borrows the same objects. All tests drive one shared manager and read its objects by name under
 * its root, so each begins by showing the overlay. A plain hide is completed by later frames,
 * whereas a forced one takes effect inside the call. The last test checks little and mainly saves
 * pictures for a person to look at.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "core/services/PubMethodCanvas.h"
#include "core/services/QGCommonFunc.h"
#include "core/widgets/CoverParent.h"
#include "core/widgets/LoadingUIMgr.h"
#include "core/widgets/TextLocaliserUI.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/Sprites.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"

namespace Quenvar::Music {
namespace {

class LoadingOverlay : public WidgetTest {
protected:
    LoadingUIMgr& loading = LoadingUIMgr::GetInstance();

    Ref<SceneObject> Part(std::string_view name) {
        return QGCommonFunc::GetGameObjectByName(loading.Root(), name);
    }
    std::string Text(std::string_view name) { return Part(name)->Get<Label>()->Text(); }
    // The root is tested first, so this can also be asked when there is no root.
    bool Shows() { return loading.Root() && loading.Root()->ActiveInHierarchy(); }
};

TEST_F(LoadingOverlay, ShowsOverEverythingAndTakesEveryTap) {
    auto canvas = MakeCanvas(0.0f, 10);
    Target("PlayButton", canvas, {300, 100});
    loading.ShowLoading(true);
    Frame();
    ASSERT_TRUE(Shows());
    EXPECT_EQ(loading.Root()->Get<Canvas>()->SortOrder(), LoadingUIMgr::DefaultOrder);
    EXPECT_EQ(Text("LoadingText"), "Loading");
    EXPECT_FALSE(Part("LoadingPercent")->ActiveSelf());
    // The point is the middle of the 720 by 1280 reference size. The overlay's background is found
    // there and not the button, whose canvas has order 10, so taps do not reach the game below.
    EXPECT_EQ(EventSystem::ObjectAt({360, 640})->Name(), "Background");
}

TEST_F(LoadingOverlay, TheProgressShowsInWholePercent) {
    loading.ShowLoading(true);
    // Fractions are cut off, so 45.6 shows as 45. 0.29f is stored slightly below 0.29, and cutting
    // its exact product of about 28.9999992 would show 28. The last two cases lie outside 0 to 1
    // and are held to its ends.
    const std::pair<float, std::string_view> cases[] = {
        {0.456f, "45%"}, {0.29f, "29%"}, {0, "0%"}, {1.0000001f, "100%"}, {-0.5f, "0%"}};
    for (auto [progress, shown] : cases) {
        loading.SetLoadingProgress(progress);
        EXPECT_EQ(Text("LoadingPercent"), shown) << progress;
    }
    EXPECT_TRUE(Part("LoadingPercent")->ActiveSelf());

    // Shown again while up, it keeps its percentage; shown afresh, it starts without one.
    loading.ShowLoading(true, 1000);
    EXPECT_TRUE(Part("LoadingPercent")->ActiveSelf());
    EXPECT_EQ(loading.Root()->Get<Canvas>()->SortOrder(), 1000);
    // The third argument hides at once. After a plain hide the overlay would still be up when the
    // next line shows it, and the percentage would stay.
    loading.ShowLoading(false, 100, true);
    loading.ShowLoading(true);
    EXPECT_FALSE(Part("LoadingPercent")->ActiveSelf());
}

TEST_F(LoadingOverlay, AHideStaysTwoFramesThenClearsTheTipAndAShowMeanwhileKeepsItUp) {
    loading.ShowLoading(true);
    loading.SetLoadingTips("notice_download", {"64"});
    EXPECT_EQ(Text("LoadingTips"), "Need download 64KB to play game!");
    Frame();

    // The state reported by GetLoadingActive changes with the call, but the overlay stays visible
    // through the first frame and goes on the second, when its tip is emptied too.
    loading.ShowLoading(false);
    EXPECT_FALSE(loading.GetLoadingActive());
    Frame();
    EXPECT_TRUE(Shows());
    Frame();
    EXPECT_FALSE(Shows());
    EXPECT_EQ(Text("LoadingTips"), "");
    loading.SetLoadingTips("verify_resources");  // ignored while hidden
    EXPECT_EQ(Text("LoadingTips"), "");

    loading.ShowLoading(true);
    loading.ShowLoading(false);
    Frame();
    // The new show has to cancel the pending hide, or the overlay would vanish on the next frame.
    // Five frames are run to go well past that point.
    loading.ShowLoading(true);  // within the two frames
    Frames(5);
    EXPECT_TRUE(Shows());
    EXPECT_TRUE(loading.GetLoadingActive());

    loading.ShowLoading(false, 100, true);
    EXPECT_FALSE(Shows());
}

TEST_F(LoadingOverlay, TheWordGainsADotEveryTwoSecondsAndStartsOver) {
    loading.ShowLoading(true);
    // After three dots the word starts over without any, a cycle of four steps. The first dot is
    // due at 1.8 s, and the checks at 1.9, 3.9, 5.9, 7.9 and 9.9 s each fall 0.1 s after a change.
    const char* words[] = {"Loading.", "Loading..", "Loading...", "Loading", "Loading."};
    // The show and the timer's first step each count a tenth, so the first dot comes 0.2 s early.
    RunFor(1.7);
    EXPECT_EQ(Text("LoadingText"), "Loading");
    float before = Part("LoadingIcon")->LocalRotation();
    RunFor(0.2);
    EXPECT_EQ(Text("LoadingText"), words[0]);
    EXPECT_LT(Part("LoadingIcon")->LocalRotation(), before);  // it turns clockwise
    for (int i = 1; i < 5; ++i) {
        RunFor(2);
        EXPECT_EQ(Text("LoadingText"), words[i]) << i;
    }
}

TEST_F(LoadingOverlay, ABlankBackgroundFadesToBlackAndBackAndALaterShowHasItsTipAgain) {
    loading.ShowBlankBg(true, 1000);
    auto background = Part("Background")->Get<UiImage>();
    EXPECT_FALSE(Part("LoadingInfo")->ActiveSelf());
    EXPECT_FALSE(Part("LoadingTips")->ActiveSelf());
    // The background is close to black after 0.5 s and exactly white again by 1.6 s, which leaves
    // its colour ready for an ordinary show.
    RunFor(0.5);
    EXPECT_LT(background->GetColor().r, 0.05f);
    RunFor(1.1);
    EXPECT_EQ(background->GetColor(), Color::White());
    loading.ShowBlankBg(false);
    EXPECT_FALSE(Shows());

    // The blank background switched off the info and the tips, so an ordinary show must switch
    // both on again, or the tip would be set on an object that cannot be seen.
    loading.ShowLoading(true);
    loading.SetLoadingTips("verify_resources");
    EXPECT_TRUE(Part("LoadingInfo")->ActiveSelf());
    EXPECT_TRUE(Part("LoadingTips")->ActiveInHierarchy());
    EXPECT_EQ(Text("LoadingTips"), "Verify resources");
}

/// Not a check but pictures to look at, saved in the temporary folder at the reference size and on a tall
/// phone: the overlay as the boot screen shows it (loading-WxH.png), and the shared pieces with the
/// waiting-for-connection panel over them (pieces-WxH.png).
TEST(LoadingOverlayShot, DISABLED_DrawsTheOverlayAndThePiecesToLookAt) {
    for (Host::Size size : {Host::Size{720, 1280}, Host::Size{1080, 2340}}) {
        HeadlessHost host{size};
        Engine::Start(host);
        {
            // This test has no fixture, so it registers the components and sets the localiser
            // itself. Templates kept from earlier tests are dropped first. The inner block makes
            // the local handles go before Engine::Stop.
            Templates::Forget();
            RegisterUiComponents();
            RegisterAnimComponents();
            RegisterWidgetComponents();
            Label::SetLocaliser([](std::string_view key) { return LocalisedText::Lookup(key); });
            auto shot = [&](std::string_view name) {
                auto file = std::filesystem::temp_directory_path() /
                            fmt::format("{}-{}x{}.png", name, size.width, size.height);
                EXPECT_TRUE(host.Shot(file)) << file;
            };
            auto& loading = LoadingUIMgr::GetInstance();
            loading.ShowLoading(true);
            loading.SetLoadingTips("loading_load_configs");
            loading.SetLoadingProgress(0.64f);
            // 2.5 s is past the first dot at 1.8 s, so the picture shows the word with one dot.
            host.Run(2.5);
            shot("loading");
            // Hidden at once, so that the overlay does not cover the pieces in the next picture.
            loading.ShowLoading(false, 100, true);

            auto screen = SceneObject::Create("Screen");
            screen->Add<CanvasScaler>();
            screen->Add<Canvas>();
            PubMethod::FixResolutionCanvas(*screen->Get<CanvasScaler>());
            auto night = SceneObject::Create("Night", screen);
            night->Add<UiImage>()->SetSprite(Sprites::Load("Sprites/Loading/background", 200));
            night->Add<CoverParent>();
            auto place = [&](std::string_view path, Vec2 at) {
                auto piece = Templates::Instantiate(path, screen);
                RectTransform::Of(*piece).SetAnchoredPosition(at);
                return piece;
            };
            auto card = place("Prefabs/Common/Card", {0, 300});
            place("Prefabs/Common/PlayButton", {220, 300});
            place("Prefabs/Common/CloseButton", {300, 560});
            auto main = place("Prefabs/Common/MainButton", {0, 0});
            // The main button gets its text through a localisation key, whereas the one on the
            // card below is given its words directly.
            main->Find("Text")->Get<TextLocaliserUI>()->SetKey("confirm_retry");
            auto title = Templates::Instantiate("Prefabs/Common/MainButton", card);
            title->Find("Text")->Get<Label>()->SetText("Ode to Joy");
            RectTransform::Of(*title).SetAnchoredPosition({-120, 0});
            host.Run(0.5);
            shot("pieces");
            auto waiting = Templates::Instantiate("Prefabs/CommonSys/WaitingConnect");
            host.Run(0.3);
            // The spinner must have turned within 0.1 s; a picture could not show whether it
            // moves.
            float turned = waiting->Find("Spinner")->LocalRotation();
            host.Run(0.1);
            EXPECT_NE(waiting->Find("Spinner")->LocalRotation(), turned);
            shot("waiting");
            // The localiser and the templates are shared beyond this test, so both are cleared
            // while the engine still runs.
            Label::SetLocaliser({});
            Templates::Forget();
        }
        Engine::Stop();
    }
}

}  // namespace
}  // namespace Quenvar::Music
