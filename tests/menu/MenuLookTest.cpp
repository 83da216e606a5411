#include <fmt/format.h>

#include "core/services/PreserveSetting.h"
#include "menu/MainMenuSys.h"
#include "menu/MainMenuSysUI.h"
#include "menu/MenuGame.h"

namespace Quenvar::Music {
namespace {

/// Not a check but pictures to look at: the menu at three screen sizes in both languages, saved as
/// menu-<size>-<language>.png in the temporary folder.
class MenuLook : public MenuGame {};

TEST_F(MenuLook, DISABLED_ShowsTheHomeTab) {
    const char* size = std::getenv("MENU_LOOK_WINDOW");
    const char* language = std::getenv("MENU_LOOK_LANGUAGE");
    BootToMenu({size ? size : "720x1280", "", {}});
    if (language && std::string(language) == "vi") {
        PreserveSetting::GetInstance().SetLanguage(1);
        if (auto menu = QGameCore::GetInstance().GetSubSys<MainMenuSys>())
            menu->View()->RefreshGameLanguage();
    }
    Run("wait 1.5");
    Run(fmt::format("shot {}/menu-{}-{}.png", std::filesystem::temp_directory_path().string(),
                    size ? size : "720x1280", language ? language : "en"));
}

}  // namespace
}  // namespace Quenvar::Music
