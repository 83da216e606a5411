/*
 * Connects the Setting tab's scene objects to the player's settings, the audio manager and the
 * tab's callback. The constructor looks the objects up by name, decides which buttons show and
 * attaches the handlers; SetupData then fills in the values, and the two Refresh methods renew
 * single labels. A moved switch writes its setting and, for music and click sounds, also tells the
 * running audio manager. Destroy clears the callback and the root, and the destructor goes through
 * it too.
 */
#include "menu/SettingTabUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/app/QGameCore.h"
#include "core/services/GameAudioMgr.h"
#include "core/services/NativePluginMgr.h"
#include "core/services/PreserveSetting.h"
#include "core/services/QGCommonFunc.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "menu/ISettingTabUICallback.h"
#include "menu/MenuLinks.h"

namespace Quenvar::Music {
namespace {

void SetText(const Ref<SceneObject>& object, std::string_view text) {
    if (!object) return;
    if (auto label = object->Get<Label>()) label->SetText(text);
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

bool WeakMemory() {
    return QGameCore::Exists() && QGameCore::GetInstance().GetMemoryType() == MemoryType::WeakMem;
}

// Null while there is no game core, so callers test it; the switches still save their setting in
// that case.
GameAudioMgr* Audio() {
    return QGameCore::Exists() ? &QGameCore::GetInstance().GetAudioMgr() : nullptr;
}

}  // namespace

SettingTabUI::SettingTabUI(Ref<SceneObject> root, ISettingTabUICallback* callback)
    : rootObject(root), callback(callback) {
    languageText = Find("LanguageText");
    playerNameText = Find("PlayerName");
    playerLevelText = Find("PlayerLevel");
    playerIDText = Find("PlayerID");
    playerExpText = Find("PlayerExp");
    sliderExp = Find("ExpSlider");
    auto toggle = [this](std::string_view name) {
        return QGCommonFunc::GetComponentByName<Toggle>(rootObject, name);
    };
    soundToggle = toggle("SoundToggle");
    soundClickToggle = toggle("SoundClickToggle");
    vibrateToggle = toggle("VibrateToggle");
    pushNoticeToggle = toggle("PushNoticeToggle");
    versionNameText = Find("VersionName");
    // Pairs each event with its button's object name. The loop below goes through this list, so a
    // new link needs an entry here and, if it is not shown in every case, a condition there.
    typeToBtnDic = {{SettingTabUIEvent::About, "AboutButton"},
                    {SettingTabUIEvent::FAQ, "FaqButton"},
                    {SettingTabUIEvent::MoreGame, "MoreAppsButton"},
                    {SettingTabUIEvent::Privacy, "PrivacyPolicyButton"},
                    {SettingTabUIEvent::RateUs, "RateUsButton"},
                    {SettingTabUIEvent::TermOfService, "TermOfServicesButton"},
                    {SettingTabUIEvent::TermYoutubeOfService, "YoutubeTermButton"}};

    // Buttons whose dialog or page this build does not have are not shown.
    Ref<SceneObject> info = Find("InfoButton");
    SetActive(info, MenuLinks::ProfileAvailable());
    MenuLinks::AddButtonMsg(info, [] { MenuLinks::OpenProfile(); });
    // Unlike the profile and store handlers, which use nothing of this object, this one reads
    // `callback` through `this` and is therefore wrapped in Guard.
    MenuLinks::AddButtonMsg(Find("Language"),
                            Guard(this, [this] { MenuLinks::OpenLanguage(this->callback); }));
    for (auto& [evt, name] : typeToBtnDic) {
        Ref<SceneObject> button = Find(name);
        bool shown = true;
        if (evt == SettingTabUIEvent::RateUs) shown = MenuLinks::RateAvailable();
        if (evt == SettingTabUIEvent::MoreGame) shown = !QenFunc::OtherAppId().empty();
        // Two conditions must hold: the device is not in the weak-memory class, and the event has
        // an address to open.
        if (evt == SettingTabUIEvent::TermYoutubeOfService)
            shown = !WeakMemory() && !NativePluginMgr::AddressOf(evt).empty();
        SetActive(button, shown);
        // The event is copied into the handler, while `callback` is read at the moment of the
        // press. After Destroy has set it to null, a press does nothing.
        MenuLinks::AddButtonMsg(button, Guard(this, [this, evt = evt] {
                                    if (this->callback) this->callback->OnButtonClick(evt);
                                }));
    }
    Ref<SceneObject> normalGroup = Find("NormalGroup");
    // Hiding the group hides the store button inside it as well, so a weak-memory device has no
    // store shortcut here.
    SetActive(normalGroup, !WeakMemory());
    SetActive(Find("SpecialGroup"), false);
    MenuLinks::AddButtonMsg(QGCommonFunc::GetGameObjectByName(normalGroup, "StoreButton"),
                            [] { MenuLinks::OpenStore(Data::ShopType::ShopType_Gold); });

    OnToggle(soundToggle, [](bool on) {
        // The switch is stored as a volume of exactly 1 or 0, with nothing between. The same holds
        // for click sounds below.
        PreserveSetting::GetInstance().SetGameMusicVolume(on ? 1 : 0);
        if (GameAudioMgr* audio = Audio()) audio->EnableMusic(on);
    });
    OnToggle(soundClickToggle, [](bool on) {
        PreserveSetting::GetInstance().SetGameMusicVolumeClick(on ? 1 : 0);
        if (GameAudioMgr* audio = Audio()) audio->EnableAudio(on);
    });
    OnToggle(vibrateToggle, [](bool on) { PreserveSetting::GetInstance().SetVibrateIsOn(on); });

    // Notices are not offered: the switch shows off and cannot be moved.
    PreserveSetting::GetInstance().SetPushNoticeOn(false);
    Preferences::Current().SetInt(PushNoticeStateKey, 0);
    if (pushNoticeToggle) pushNoticeToggle->SetInteractable(false);
    MenuLinks::ReloadTexts(rootObject);
}

SettingTabUI::~SettingTabUI() {
    Destroy();
}

Ref<SceneObject> SettingTabUI::Find(std::string_view name) const {
    return QGCommonFunc::GetGameObjectByName(rootObject, name);
}

// A missing switch is skipped, so a layout may leave one out. `apply` is moved into the listener,
// which outlives this call.
void SettingTabUI::OnToggle(const Ref<Toggle>& toggle, std::function<void(bool)> apply) {
    if (!toggle) return;
    Ref<SceneObject> object = toggle->ObjectRef();
    toggle->onValueChanged.AddListener(this, [object, apply = std::move(apply)](bool on) {
        // The click is requested before `apply` runs, so it is issued under the old sound state:
        // switching click sounds off asks for its own click before the audio is disabled.
        if (GameAudioMgr* audio = Audio()) audio->MakeAudioOn(MenuLinks::ButtonClickSound);
        ChangeToggleState(object, on);
        apply(on);
    });
}

// The two captions get opposite states from one flag, so exactly one of those present is active.
// The lookup starts at the switch itself, because every switch uses the same two child names.
void SettingTabUI::ChangeToggleState(Ref<SceneObject> toggle, bool isOn) {
    SetActive(QGCommonFunc::GetGameObjectByName(toggle, "TextOn"), isOn);
    SetActive(QGCommonFunc::GetGameObjectByName(toggle, "TextOff"), !isOn);
}

void SettingTabUI::SetupData(const SettingData& data) {
    MenuLinks::SetScrollText(playerNameText, data.playerName);
    SetText(playerIDText, fmt::format("ID: {}", data.playerID));
    SetText(playerLevelText, fmt::format("Lv. {}", data.playerLevel));
    SetText(playerExpText, fmt::format("{}/{}", data.playerExp, data.playerNextExp));
    // The casts come before the division, since whole-number division would give 0 for any
    // unfinished level. 150 of 200 fills 0.75, 250 of 200 is held at 1, and a needed amount of 0
    // gives an empty bar instead of a division by zero.
    if (sliderExp)
        if (auto fill = sliderExp->Get<UiImage>())
            fill->SetFillAmount(
                data.playerNextExp > 0
                    ? std::clamp(float(data.playerExp) / float(data.playerNextExp), 0.0f, 1.0f)
                    : 0.0f);
    // Sets the captions directly, so they match the loaded state without relying on the listener
    // that OnToggle attached.
    auto set = [](const Ref<Toggle>& toggle, bool on) {
        if (!toggle) return;
        toggle->SetIsOn(on, false);
        ChangeToggleState(toggle->ObjectRef(), on);
    };
    set(soundToggle, data.isSoundOn);
    set(soundClickToggle, data.isSoundClickOn);
    // Brings the audio manager in line with the loaded values, as the switch handlers do after a
    // player's change.
    if (GameAudioMgr* audio = Audio()) {
        audio->EnableAudio(data.isSoundClickOn);
        audio->EnableMusic(data.isSoundOn);
    }
    set(pushNoticeToggle, data.isNoticeOn);
    set(vibrateToggle, data.isVibrateOn);
    // The key is built from the language's number: value 2 gives "language_2". RefreshLanguage
    // must build it the same way, or the label would change its text source after a language
    // switch.
    MenuLinks::SetKey(languageText, fmt::format("language_{}", int(data.language)));
    MenuLinks::SetKey(versionNameText, "setting_version", {data.versionName});
}

// Reads the stored setting instead of a SettingData, so the new language has to be saved before
// this is called.
void SettingTabUI::RefreshLanguage() {
    MenuLinks::SetKey(languageText, fmt::format("language_{}", PreserveSetting::GetInstance().Language()));
}

void SettingTabUI::RefreshPlayerName(std::string_view playerName) {
    MenuLinks::SetScrollText(playerNameText, playerName);
}

// The callback is cleared before the object is destroyed, so a handler that still runs finds null.
// A second call, such as the destructor's after an explicit Destroy, finds no root and changes
// nothing.
void SettingTabUI::Destroy() {
    callback = nullptr;
    if (rootObject) rootObject->Destroy();
    rootObject = nullptr;
}

}  // namespace Quenvar::Music
