/*
 * Renders the dialogs opened here over a made-up screen and saves each picture as a PNG, checking
 * little more than that it could be written. Each pass of the loop starts a headless engine for
 * one screen size and language, registers the components, loads the texts and builds the event
 * system and backdrop. The `shot` helper then opens a dialog, lets it run, saves the frame and
 * closes everything, so that one picture leaves nothing behind for the next. The language hook has
 * to be in place before any dialog opens, since the texts are read through it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "core/services/ProjectSystem.h"
#include "core/widgets/WidgetComponents.h"
#include "data/DataHooks.h"
#include "data/tables/LocalDataManager.h"
#include "dialogs/ConfirmDialog.h"
#include "dialogs/GameDialogMgr.h"
#include "engine/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/io/Package.h"
#include "engine/render/Sprites.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

namespace Quenvar::Music {
namespace {

/// A screen of the night background with a few cards on it, for a dialog to dim.
void Backdrop() {
    auto canvas = SceneObject::Create("Backdrop");
    canvas->Add<CanvasScaler>();
    canvas->Add<Canvas>();
    // A `slice` of 0 leaves the image at its default type. A positive one cuts the same border on
    // all four sides, so that the corners keep their shape while the middle stretches to `size`.
    auto image = [&](std::string name, std::string_view sprite, Vec2 size, Vec2 position, float slice) {
        auto object = SceneObject::Create(std::move(name), canvas);
        RectTransform& rect = RectTransform::Of(*object);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        auto picture = object->Add<UiImage>();
        picture->SetSprite(Sprites::Load(sprite, 200));
        if (slice > 0) {
            picture->SetType(UiImage::Type::Sliced);
            picture->SetBorders(SpriteBorders{slice, slice, slice, slice});
        }
        return object;
    };
    image("Background", "Sprites/Loading/background", {720, 1280}, {}, 0);
    // The cards sit at heights 300, 160, 20 and -120: steps of 140 with cards 120 high leave a gap
    // of 20.
    for (int row = 0; row < 4; ++row)
        image("Card", "Sprites/UI/card", {672, 120}, {0, 300.0f - row * 140.0f}, 48);
    image("Play", "Sprites/UI/button_magenta", {260, 88}, {0, -400}, 88);
    auto title = SceneObject::Create("Title", canvas);
    RectTransform::Of(*title).SetSizeDelta({672, 80});
    RectTransform::Of(*title).SetAnchoredPosition({0, 480});
    auto label = title->Add<Label>();
    label->SetFont(Font::Find("Quicksand-Bold"));
    label->SetFontSize(48);
    label->SetAlignment(Alignment::MiddleCenter);
    label->SetText("Ode to Joy");
}

/// The interface texts from the built-in table, as the game has them once its tables have loaded.
void LoadTexts() {
    // The ASSERT checks below leave only this helper when they fail. The test that called it goes
    // on, with the failure recorded.
    auto path = ProjectSystem::FindAssetBundlePath("configs/localisitionconfig");
    ASSERT_TRUE(path);
    auto package = Package::Open(*path);
    ASSERT_TRUE(package);
    auto text = package->Load("localisitionconfig", AssetKind::Text);
    ASSERT_TRUE(text);
    // The table gets its text directly through the handler for a loaded file, so no loading pass
    // has to run first.
    Data::LocalDataManager::GetInstance().OnTextFileLoaded("localisitionconfig", *text);
}

/// Not a check but pictures to look at: every dialog over the backdrop, in English and Vietnamese, on the
/// reference screen, a tall phone and a tablet, saved as dialog-<name>-<screen>-<language>.png in the
/// temporary folder.
TEST(DialogShots, DISABLED_EachDialogInBothLanguages) {
    struct Screen {
        Host::Size size;
        int language;
    };
    for (Screen screen :
         {Screen{{720, 1280}, 0}, Screen{{720, 1280}, 1}, Screen{{1080, 2400}, 1}, Screen{{1200, 1600}, 0}}) {
        // The hook below copies this value. It is still installed when the pass ends, and a
        // reference to the loop's variable would dangle by then.
        int language = screen.language;
        HeadlessHost host{screen.size};
        Engine::Start(host);
        // Templates are dropped here and again before the engine stops, so that each pass reads
        // its own.
        Templates::Forget();
        RegisterUiComponents();
        RegisterWidgetComponents();
        Data::DataHooks::Current().language = [language] { return language; };
        LoadTexts();
        SceneObject::Create("EventSystem")->Add<EventSystem>();
        Backdrop();
        auto& dialogs = GameDialogMgr::GetInstance();
        // The opener runs first, then half a second passes for the dialog to ease in. On the first
        // screen "confirm" is saved as dialog-confirm-720x1280-en.png.
        auto shot = [&](std::string_view name, const std::function<void()>& open) {
            open();
            host.Run(0.5);
            auto file = std::filesystem::temp_directory_path() /
                        fmt::format("dialog-{}-{}x{}-{}.png", name, screen.size.width, screen.size.height,
                                    language == 0 ? "en" : "vi");
            // EXPECT rather than ASSERT, so that one picture that fails does not cost the others.
            EXPECT_TRUE(host.Shot(file));
            std::printf("saved %s\n", file.c_str());
            dialogs.CloseAllDialog();
        };
        shot("confirm", [&] {
            dialogs.OpenConfirmDialog("confirm", "ask_quit", {}, "confirm_no", "confirm_yes", {}, {}, true);
        });
        shot("retry", [&] {
            dialogs.OpenConfirmDialog("error", "error_retry_update", {}, "confirm_cancel", "confirm_retry",
                                      {}, {}, true);
        });
        shot("notice", [&] {
            dialogs.OpenCongratulationDialog("congratulation", "got_reward", {"200", "gold"}, {});
        });
        shot("error", [&] { dialogs.OpenCongratulationDialog("error", "error_network", {}, {}); });
        shot("buylife", [&] { dialogs.OpenBuyLifeDialog({}, {}); });
        shot("playbuy", [&] {
            dialogs.OpenPlayBuyDialog("confirm_purchase", "confirm_purchase_album", {"Night Music"}, false,
                                      Data::SongUnlockType::SongUnlockType_Purchase,
                                      Data::CostType::CostType_Gold, 250, {}, {});
        });
        shot("playbuy-diamond", [&] {
            dialogs.OpenPlayBuyDialog("confirm_purchase", "confirm_purchase_album", {"Night Music"}, false,
                                      Data::SongUnlockType::SongUnlockType_Purchase,
                                      Data::CostType::CostType_Diamon, 120, {}, {});
        });
        // The confirm dialog opens while the first one still shows, to see how two of them stack
        // and dim.
        shot("stacked", [&] {
            dialogs.OpenBuyLifeDialog({}, {});
            dialogs.OpenConfirmDialog("notice", "not_enough_life", {}, "confirm_ok", "confirm_buy", {}, {},
                                      false);
        });
        // The yes button held down, to see it sink.
        shot("pressed", [&] {
            dialogs.OpenConfirmDialog("confirm", "ask_quit", {}, "confirm_no", "confirm_yes", {}, {}, true);
            // The dialog must have eased in before its button is measured, or the finger would go
            // down where the button no longer is.
            host.Run(0.5);
            auto* confirm = dialogs.GetInstanceDialog<ConfirmDialog>(DialogType::ConfirmDialog);
            Vec2 centre =
                UiSystem::WindowRect(RectTransform::Of(*confirm->View()->Root()->Find("YesButton"))).Center();
            // The finger stays down when the opener returns, so the half second that `shot` waits
            // passes with the button held.
            host.Down(0, centre.x, centre.y);
        });
        // Lifted only after the picture is saved and the dialogs are closed, so that the press
        // does not reach into the engine's shutdown.
        host.Up(0);
        Templates::Forget();
        Engine::Stop();
    }
}

}  // namespace
}  // namespace Quenvar::Music
