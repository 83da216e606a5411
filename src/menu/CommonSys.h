#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/app/SubSysBase.h"
#include "menu/CommonUIEventType.h"
#include "menu/MainMenuTab.h"

namespace Quenvar::Music {

class CommonSysUI;

/// The common bars: the top bar with the player's counters and the tab bar. The screen manager builds
/// them first and never switches to them; it tells them of every switch, and they show on the screens
/// that have them. They also own the menu's list of tabs, which is its list of pages, and route the bars'
/// buttons.
class CommonSys : public SubSysBase {
public:
    /// The screens without bars.
    static constexpr std::array hideCommonSysList = {ESubSys::PREPARE_SYS, ESubSys::GAMEPLAY_SYS};

    CommonSys();
    ~CommonSys() override;

    /// The bars of this run, or null before the screen manager has built them.
    static CommonSys* Instance();

    /// The menu's tabs in page order: Home, Music, then Store on the weakest devices only, then Setting;
    /// the menu adds Video and Library on the others.
    std::vector<MainMenuTab>& TabList();

    /// Nothing: the bars are entered once, at start.
    void EnterSys(std::shared_ptr<ChangeSysPara> changeSysPara) override;

    /// Called on every switch, after the old screen has left and before the new one enters: the bars
    /// show on every screen but the boot and play screens, and the result screen keeps only the top bar.
    void HandleCommonSysChange(ESubSys endSys, ESubSys enterSys);
    /// Shows or hides the bars, building them on the first showing.
    void ShowCommon(bool show);
    /// Builds the view and the tab list, once.
    void Initiate();
    /// The top bar reads the player's level, lives, gold and diamonds again; zeros before they load.
    void RefreshCommonData();
    void UpdateTimeValue(int seconds, bool show);
    void RefreshLanguage();
    /// Remembers `tab` as the menu's current tab and lights its button.
    void SetSelectedButton(MainMenuTab tab);
    /// A bar button's request: a store page, or a tab of the menu.
    void OnUIEvent(CommonUIEventType eventType);
    /// Refits the bars' canvas after the screen changed shape.
    void FitCanvas();

    CommonSysUI* View() const { return commonUI.get(); }

private:
    std::unique_ptr<CommonSysUI> commonUI;
    std::optional<std::vector<MainMenuTab>> tabList;
};

}  // namespace Quenvar::Music
