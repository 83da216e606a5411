#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/services/SettingTabUIEvent.h"
#include "engine/scene/SceneObject.h"
#include "menu/SettingData.h"

namespace Quenvar {
class Toggle;
}

namespace Quenvar::Music {

class ISettingTabUICallback;

/// The Setting tab's view over its root in the menu: the player's card (name, id, level, experience), the
/// music, click-sound and vibration switches, which write the player's settings at once, the notices
/// switch, shown off and disabled, the language, the store (where the store is a dialog), and the links to
/// rating and to the game's pages.
class SettingTabUI : public Tracked {
public:
    /// The preference that remembers whether notices were asked for; the tab sets it off.
    static constexpr std::string_view PushNoticeStateKey = "PNState";

    SettingTabUI(Ref<SceneObject> rootObject, ISettingTabUICallback* callback);
    SettingTabUI(const SettingTabUI&) = delete;
    ~SettingTabUI() override;

    void SetupData(const SettingData& data);
    /// The language label again, from the language now set.
    void RefreshLanguage();
    void RefreshPlayerName(std::string_view playerName);
    /// Shows the switch's "TextOn" when it is on and its "TextOff" when it is off.
    static void ChangeToggleState(Ref<SceneObject> toggle, bool isOn);
    void Destroy();

    Ref<SceneObject> Root() const { return rootObject; }

private:
    Ref<SceneObject> Find(std::string_view name) const;
    /// Wires a switch: the click, its texts, then `apply` with the new state.
    void OnToggle(const Ref<Toggle>& toggle, std::function<void(bool)> apply);

    Ref<SceneObject> rootObject;
    Ref<SceneObject> languageText;
    Ref<SceneObject> playerNameText;
    Ref<SceneObject> playerLevelText;
    Ref<SceneObject> playerIDText;
    Ref<SceneObject> playerExpText;
    Ref<SceneObject> sliderExp;
    Ref<Toggle> soundToggle;
    Ref<Toggle> soundClickToggle;
    Ref<Toggle> vibrateToggle;
    Ref<Toggle> pushNoticeToggle;
    Ref<SceneObject> versionNameText;
    ISettingTabUICallback* callback;
    std::vector<std::pair<SettingTabUIEvent, std::string>> typeToBtnDic;
};

}  // namespace Quenvar::Music
