#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "core/services/PubMethodCanvas.h"
#include "core/widgets/FixResolutionDevice.h"
#include "core/widgets/FixResolutionFullScreen.h"
#include "core/widgets/FixResolutionGamePlay.h"
#include "core/widgets/FixResolutionShop.h"
#include "engine/ui/CanvasScaler.h"

namespace Quenvar::Music {
namespace {

class ScreenFitting : public WidgetTest {
protected:
    std::optional<Rect> safeArea;

    ScreenFitting() {
        SafeAreaFitter::SetSafeAreaSource([this] { return safeArea; });
    }

    template <class Fitter>
    RectTransform& Panel(Ref<SceneObject> canvas, const char* name) {
        auto panel = Box(name, canvas, {400, 200}, {10, 20});
        panel->Add<Fitter>();
        return RectTransform::Of(*panel);
    }
};

TEST_F(ScreenFitting, PanelsAndCanvasesFollowTheWindowAndItsSafeArea) {
    auto canvas = MakeCanvas(0.0f);
    CanvasScaler& scaler = *canvas->Get<CanvasScaler>();
    PubMethod::FixResolutionCanvas(scaler);
    RectTransform& device = Panel<FixResolutionDevice>(canvas, "Device");
    RectTransform& full = Panel<FixResolutionFullScreen>(canvas, "Full");
    RectTransform& play = Panel<FixResolutionGamePlay>(canvas, "Play");
    RectTransform& shop = Panel<FixResolutionShop>(canvas, "Shop");
    Frame();

    // A desktop window reports no safe area: all of it is safe, so only the full-screen panel moves.
    EXPECT_EQ(full.AnchorMin(), Vec2(0, 0));
    EXPECT_EQ(full.AnchorMax(), Vec2(1, 1));
    for (RectTransform* untouched : {&device, &play, &shop}) {
        EXPECT_EQ(untouched->AnchoredPosition(), Vec2(10, 20)) << untouched->Object().Name();
        EXPECT_EQ(untouched->AnchorMax(), Vec2(0.5f, 0.5f)) << untouched->Object().Name();
    }
    EXPECT_EQ(scaler.MatchWidthOrHeight(), 0);  // 720×1280 is the reference shape: keep the width

    Resize(1280, 720);
    Frame();
    EXPECT_EQ(scaler.MatchWidthOrHeight(), 1);  // a wide window keeps the height

    // A tall phone with a notch: its safe area stops 90 pixels short of the top.
    Resize(1080, 2340);
    safeArea = Rect{0, 0, 1080, 2250};
    Frame();
    EXPECT_EQ(scaler.MatchWidthOrHeight(), 0);
    EXPECT_FLOAT_EQ(shop.AnchorMax().y, 2240.0f / 2340);
    EXPECT_EQ(shop.AnchorMin(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(full.AnchorMax().y, 2250.0f / 2340);
    EXPECT_FLOAT_EQ(device.AnchoredPosition().y, -102.00001f);
    EXPECT_GT(-device.AnchoredPosition().y, 102.0f);
    EXPECT_FLOAT_EQ(play.AnchoredPosition().y, -300);  // one and a half of its 200-unit height

    // A dialog's canvas keeps its own match whatever the window does.
    PubMethod::FixResolutionCanvasDialog(scaler);
    Resize(1280, 720);
    Frame();
    EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight(), 0.6f);
}

}  // namespace
}  // namespace Quenvar::Music
