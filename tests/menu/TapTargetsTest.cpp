#include <fmt/format.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "menu/TabsGame.h"

namespace Quenvar::Music {
namespace {

/// A fingertip: nothing to tap is smaller than this, in canvas units, either way.
constexpr float Fingertip = 64;

class TapTargets : public TabsGame {
protected:
    /// "name: width x height" of every control on screen that takes taps and is smaller than a fingertip.
    std::vector<std::string> SmallControls() {
        std::vector<Ref<Selectable>> controls;
        QGameCore::GetInstance().GetUIParentGO()->GetAllInChildren<Selectable>(controls);
        std::vector<std::string> small;
        for (auto& control : controls) {
            if (!control->IsInteractable() || !driver->RectOf(control->Object())) continue;
            Canvas* canvas = Canvas::Of(control->Object());
            float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
            Rect rect = RectTransform::Of(control->Object()).WorldRect();
            float width = rect.width / scale, height = rect.height / scale;
            // Half a unit for rounding.
            if (width < Fingertip - 0.5f || height < Fingertip - 0.5f)
                small.push_back(fmt::format("{}: {:.0f}x{:.0f}", control->Object().Name(), width, height));
        }
        return small;
    }
    void ExpectNothingSmall(const std::string& where) {
        for (const std::string& control : SmallControls()) ADD_FAILURE() << where << ": " << control;
    }
};

TEST_F(TapTargets, NothingToTapOnAnyTabIsSmallerThanAFingertip) {
    Open();
    for (const char* tab : {"HomeButton", "MusicButton", "YoutubeButton", "LibraryButton", "SettingButton"}) {
        Run(fmt::format("tap {}", tab));
        Run("wait 1");
        ExpectNothingSmall(tab);
    }
    // The Video tab's other lists, with their own chips, and its search field.
    Run("tap YoutubeButton");
    Run("wait 1");
    for (const char* list : {"HostSongTabButton", "MyListTabButton", "YoutubeTabButton"}) {
        Run(fmt::format("tap {}", list));
        Run("wait 1");
        ExpectNothingSmall(list);
    }
    Run("tap ButtonSearchYoutube");
    Run("wait 0.5");
    ExpectNothingSmall("the search field");
    // Open, the field covers the row of chips: none shows beside it.
    auto field = driver->RectOf(*driver->Find("SearchField"));
    ASSERT_TRUE(field);
    for (SceneObject* chip : driver->Find("Toolbar/Content")->Children()) {
        if (auto shown = driver->RectOf(*chip)) {
            EXPECT_LE(shown->Max().x, field->Max().x + 0.5f)
                << chip->Name() << " shows beside the search field";
        }
    }
}

}  // namespace
}  // namespace Quenvar::Music
