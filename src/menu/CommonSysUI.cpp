/*
 * Builds the bars from their template, finds the parts by name and keeps references to them for
 * later updates. The table of names and event types drives everything about buttons: the
 * constructor wires each entry, OnButtonClick turns a pressed button's name into its event for the
 * owner, and SetSelectedButton goes from an event back to the button to light. The names in the
 * table must therefore match those in the template. If the template cannot be made, the references
 * stay null and the panel and counter updates do nothing.
 */
#include "menu/CommonSysUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/app/QGameCore.h"
#include "core/services/PubMethodFormat.h"
#include "core/services/PubMethodTemplates.h"
#include "core/services/QGCommonFunc.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "menu/MenuLinks.h"

namespace Quenvar::Music {
namespace {

/// The lit tab's icon and label, and the others'.
const Color LitText = Color::White();
const Color QuietText = Color::Hex(0xB3A6E0);

void SetLabel(const Ref<SceneObject>& object, std::string_view text) {
    if (!object) return;
    if (auto label = object->Get<Label>()) label->SetText(text);
}

// Colours one named part of a button; a button without that part, or a part without a graphic, is
// left alone.
void Tint(const Ref<SceneObject>& button, std::string_view part, Color colour) {
    if (auto found = QGCommonFunc::GetGameObjectByName(button, part))
        if (auto graphic = found->Get<Graphic>()) graphic->SetColor(colour);
}

}  // namespace

CommonSysUI::CommonSysUI(Callback callback, bool weakMemory, bool storeReachable)
    : callback(std::move(callback)) {
    // Filled before the template is made, and trimmed below before the buttons are wired.
    btnDic = {{"AddLifeButton", CommonUIEventType::AddLife},
              {"AddGoldButton", CommonUIEventType::AddGold},
              // Each add button opens the store on the page of what it stands beside.
              {"AddDiamonButton", CommonUIEventType::AddDiamon},
              {"MusicButton", CommonUIEventType::OnMusicBtn},
              {"HomeButton", CommonUIEventType::OnHomeBtn},
              {"StoreButton", CommonUIEventType::OnStoreBtn},
              {"SettingButton", CommonUIEventType::OnSettingBtn},
              {"LibraryButton", CommonUIEventType::OnLibraryBtn},
              {"YoutubeButton", CommonUIEventType::OnYoutubeBtn}};

    Ref<SceneObject> parent = QGameCore::Exists() ? QGameCore::GetInstance().GetUIParentGO() : nullptr;
    uiObject = PubMethod::GetInstanceGObyPath(PrefabPath, parent);
    if (!uiObject) return;
    topPanel = QGCommonFunc::GetGameObjectByName(uiObject, "TopPanel");
    bottomPanel = QGCommonFunc::GetGameObjectByName(uiObject, "BottomPanel");
    timeObj = QGCommonFunc::GetGameObjectByName(uiObject, "TimeValue");
    // The counters are looked up inside the top panel, so a part of the same name in the tab bar
    // is not taken for one.
    playerLevel = QGCommonFunc::GetGameObjectByName(topPanel, "LevelValue");
    lifeValue = QGCommonFunc::GetGameObjectByName(topPanel, "LifeValue");
    goldValue = QGCommonFunc::GetGameObjectByName(topPanel, "GoldValue");
    diamonValue = QGCommonFunc::GetGameObjectByName(topPanel, "DiamonValue");

    auto show = [this](std::string_view name, bool active) {
        if (auto found = QGCommonFunc::GetGameObjectByName(uiObject, name)) found->SetActive(active);
    };
    if (weakMemory) {
        show("LibraryButton", false);
        show("YoutubeButton", false);
        // Without their entries these two buttons get no click handler, and SetSelectedButton
        // finds nothing to light for them. The store and add buttons, by contrast, keep their
        // entries even where they are hidden.
        std::erase_if(btnDic, [](auto& entry) {
            return entry.first == "LibraryButton" || entry.first == "YoutubeButton";
        });
        show("StoreTip", false);
        show("StoreButton", true);
    } else {
        show("StoreTip", true);
        show("StoreButton", false);
    }
    if (!storeReachable)
        for (std::string_view add : {"AddLifeButton", "AddGoldButton", "AddDiamonButton"}) show(add, false);
    for (auto& [name, type] : btnDic) {
        auto button = QGCommonFunc::GetGameObjectByName(uiObject, name);
        // A name the template lacks is skipped, so btnList may be shorter than the table.
        if (!button) continue;
        btnList.push_back(button);
        MenuLinks::AddButtonMsg(button, Guard(this, [this, button] { OnButtonClick(button); }));
    }
    MenuLinks::ReloadTexts(uiObject);
}

CommonSysUI::~CommonSysUI() {
    // The view made this object under the interface root, so it must also remove it from there.
    if (uiObject) uiObject->Destroy();
}

void CommonSysUI::ShowCommon(bool active) {
    if (uiObject) uiObject->SetActive(active);
}

void CommonSysUI::ShowTopPanel(bool active) {
    if (topPanel) topPanel->SetActive(active);
}

void CommonSysUI::ShowBottomPanel(bool active) {
    if (bottomPanel) bottomPanel->SetActive(active);
}

void CommonSysUI::FitCanvas() {
    MenuLinks::FitCanvas(uiObject);
}

void CommonSysUI::RefreshCommonData(int level, int life, int gold, int diamon) {
    SetLabel(playerLevel, std::to_string(level));
    // The level is written in full, while these three go through the currency format.
    SetLabel(lifeValue, PubMethod::FormatCurrency(life, "."));
    SetLabel(goldValue, PubMethod::FormatCurrency(gold, "."));
    SetLabel(diamonValue, PubMethod::FormatCurrency(diamon, "."));
}

std::string CommonSysUI::FormatTime(int seconds) {
    // Minutes are not split into hours. 65 gives 1 and 5, each padded, so "01:05"; 599 gives
    // "09:59"; from 600 the minutes have two digits of their own, so "10:00"; 3700 gives "61:40".
    int minutes = seconds / 60;
    int rest = seconds % 60;
    return fmt::format("{}{}:{}{}", seconds < 600 ? "0" : "", minutes, rest <= 9 ? "0" : "", rest);
}

void CommonSysUI::UpdateTimeValue(int seconds, bool show) {
    if (!timeObj) return;
    timeObj->SetActive(show);
    // While hidden the old text stays, and it is replaced at the next showing.
    if (show) SetLabel(timeObj, FormatTime(seconds));
}

void CommonSysUI::RefreshLanguage() {
    MenuLinks::ReloadTexts(uiObject);
}

void CommonSysUI::SetSelectedButton(CommonUIEventType type) {
    auto entry = std::find_if(btnDic.begin(), btnDic.end(), [type](auto& e) { return e.second == type; });
    // Both this return and the next come before any button changes, so a type without a button, or
    // one whose button has no "Selected" part, leaves the lit tab as it was.
    if (entry == btnDic.end()) return;
    auto lit = QGCommonFunc::GetGameObjectByName(uiObject, entry->first);
    if (!lit || !QGCommonFunc::GetGameObjectByName(lit, "Selected")) return;
    for (auto& button : btnList) {
        auto selected = QGCommonFunc::GetGameObjectByName(button, "Selected");
        // The list also holds the add buttons; one without a "Selected" part takes no part in the
        // lighting.
        if (!selected) continue;
        bool on = button == lit;
        // The marker is hidden by making it transparent, not by switching it off: alpha 1 on the
        // lit button and 0 on the rest.
        if (auto image = selected->Get<Graphic>())
            image->SetColor(Color::White().WithAlpha(on ? 1.0f : 0.0f));
        Tint(button, "Icon", on ? LitText : QuietText);
        Tint(button, "Label", on ? LitText : QuietText);
    }
}

void CommonSysUI::OnButtonClick(Ref<SceneObject> button) {
    if (!button) return;
    // The name is read at the press, so a button renamed after wiring would no longer match its
    // entry and would raise nothing.
    for (auto& [name, type] : btnDic)
        if (name == button->Name()) {
            if (callback) callback(type);
            return;
        }
}

}  // namespace Quenvar::Music
