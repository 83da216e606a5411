#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "menu/CommonUIEventType.h"

namespace Quenvar::Music {

/// The view of the common bars, built once from its template under the interface root and kept for the
/// program's life: the top bar's counters and life countdown, and the tab bar whose lit button follows
/// the menu's page.
class CommonSysUI : public Tracked {
public:
    using Callback = std::function<void(CommonUIEventType)>;

    static constexpr std::string_view PrefabPath = "Prefabs/CommonSys/CommonUI";

    /// On a device of the weakest memory class the store is a tab, and the Library and Video tabs are not
    /// there; elsewhere the store opens as a dialog from the top bar. Without a store to open, the add
    /// buttons are not shown.
    CommonSysUI(Callback callback, bool weakMemory, bool storeReachable);
    CommonSysUI(const CommonSysUI&) = delete;
    ~CommonSysUI() override;

    void ShowCommon(bool active);
    void ShowTopPanel(bool active);
    void ShowBottomPanel(bool active);
    /// Fits the bars' canvas to the screen's shape.
    void FitCanvas();
    /// The level as it is; lives, gold and diamonds as short sums ("5.2K").
    void RefreshCommonData(int level, int life, int gold, int diamon);
    /// Shows the time to the next life as minutes and seconds, or hides it.
    void UpdateTimeValue(int seconds, bool show);
    void RefreshLanguage();
    /// Lights the button of `type` and dims the others.
    void SetSelectedButton(CommonUIEventType type);
    /// What the button named as `button` raises, when it is a button of the bars.
    void OnButtonClick(Ref<SceneObject> button);

    Ref<SceneObject> Root() const { return uiObject; }

    /// "mm:ss", the minutes padded to two digits below ten minutes.
    static std::string FormatTime(int seconds);

private:
    Ref<SceneObject> uiObject;
    Ref<SceneObject> topPanel;
    Ref<SceneObject> bottomPanel;
    Ref<SceneObject> timeObj;
    Ref<SceneObject> playerLevel;
    Ref<SceneObject> lifeValue;
    Ref<SceneObject> goldValue;
    Ref<SceneObject> diamonValue;
    Callback callback;
    std::vector<Ref<SceneObject>> btnList;
    /// The bar's buttons by name, in the order they are wired.
    std::vector<std::pair<std::string, CommonUIEventType>> btnDic;
};

}  // namespace Quenvar::Music
