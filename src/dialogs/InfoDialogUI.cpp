#include "dialogs/InfoDialogUI.h"

#include <fmt/format.h>

#include "core/app/PubMethodNavigation.h"
#include "core/app/ScreenCalls.h"
#include "core/services/Constant.h"
#include "core/widgets/NewScrollText.h"
#include "data/Balances.h"
#include "data/StaticData.h"
#include "dialogs/DialogCore.h"
#include "dialogs/GameDialogMgr.h"
#include "engine/render/Utf8.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

namespace Quenvar::Music {
namespace {

/// The text without its spaces (every character of the space category), as a typed name is compared with
/// the stored one.
std::string WithoutSpaces(std::string_view text) {
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t from = at;
        char32_t c = Utf8::Next(text, at);
        if (Utf8::Category(c) != "Zs") kept.append(text.substr(from, at - from));
    }
    return kept;
}

/// Nothing but blanks: spaces, or characters that draw nothing.
bool Blank(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        std::string_view category = Utf8::Category(Utf8::Next(text, at));
        if (category[0] != 'Z' && category != "Cc" && category != "Cf") return false;
    }
    return true;
}

}  // namespace

InfoDialogUI::InfoDialogUI(Ref<SceneObject> root) : DialogView(root) {
    nameText = Find<NewScrollText>("PlayerName");
    if (!nameText) nameLabel = Find<Label>("PlayerName");
    idText = Find<Label>("PlayerID");
    levelText = Find<Label>("PlayerLevel");
    yStarText = Find<Label>("YellowStarText");
    bStarText = Find<Label>("BlueStarText");
    songUnlockText = Find<Label>("SongUnlockText");
    changeButton = FindObject("ChangeButton");
    changeNameCost = FindIn<Label>(changeButton, "Price");
    freeCost = QGCommonFunc::GetGameObjectByName(changeButton, "Free");
    changeNameCostIcon = QGCommonFunc::GetGameObjectByName(changeButton, "Icon");
    inputNameText = Find<InputField>("InputField");
    renameHint = FindText("RenameHint");
    OnClick("Close", [this] { Show(false); });
    OnClick("ChangeButton", [this] { ChangeName(); });
    if (inputNameText)
        inputNameText->onValueChanged.AddListener(this, [this](const std::string& text) { OnTyped(text); });
}

void InfoDialogUI::Show(bool show) {
    if (!show && inputNameText) inputNameText->SetText("");
    DialogView::Show(show);
}

void InfoDialogUI::RefreshData() {
    Show(true);
    ShowChangeButton(false);
    const auto& player = Data::StaticData::Current().userData;
    if (!player) return;
    ShowName(player->playerName);
    if (levelText) levelText->SetText(fmt::format("Lv. {}", player->level));
    if (idText) idText->SetText(fmt::format("ID: {}", player->playerID));
    int normal = 0, endless = 0;
    int songs = PubMethod::GetStarTotal(normal, endless);
    if (songUnlockText) songUnlockText->SetText(fmt::format("{}", songs));
    if (bStarText) bStarText->SetText(fmt::format("{}", normal));
    if (yStarText) yStarText->SetText(fmt::format("{}", endless));
    ShowPrice(player->playerNameHistory.empty());
}

void InfoDialogUI::OnTyped(const std::string& text) {
    ShowChangeButton(!text.empty());
    // A name wider than the field keeps its end, where the caret types, in sight.
    if (Ref<Label> label = inputNameText ? inputNameText->TextComponent() : Ref<Label>()) {
        bool overflows = label->PreferredWidth() > label->Transform().GetRect().width;
        label->SetAlignment(overflows ? Alignment::MiddleRight : Alignment::MiddleLeft);
    }
}

void InfoDialogUI::ChangeName() {
    auto& player = Data::StaticData::Current().userData;
    if (!player || !inputNameText) return;
    std::string typed = inputNameText->Text();
    // The typed name loses its spaces before it is compared with the stored one, which keeps its own: a
    // name without spaces gains none by a rename, while one with spaces may lose them. The current name
    // typed again as it stands changes nothing, and costs nothing. The field only ever holds well-formed
    // text; a name that is not is never stored all the same.
    if (typed.empty() || Utf8::Sanitised(typed) != typed || Blank(typed) ||
        WithoutSpaces(typed) == player->playerName || typed == player->playerName)
        return;
    int cost = player->playerNameHistory.empty() ? 0 : Constant::CHANGE_NAME_COST;
    if (player->diamon < cost) {
        GameDialogMgr::GetInstance().OpenCongratulationDialog("notice", "not_enough_diamond", {}, {});
        return;
    }
    std::vector<std::string> history = player->playerNameHistory;
    history.push_back(player->playerName);
    Data::StaticData::UpdateUserData({{"playerName", typed},
                                      {"playerNameHistory", std::move(history)},
                                      {"diamon", Data::Balances::Changed(player->diamon, -cost)}});
    inputNameText->SetText("");
    ShowChangeButton(false);
    ShowPrice(false);
    ShowName(player->playerName);
    ScreenCalls::RefreshCommonData();
    if (DialogCore::OnMainMenu()) ScreenCalls::RefreshPlayerName(player->playerName);
}

void InfoDialogUI::ShowName(std::string_view name) {
    if (nameText)
        nameText->SetText(name);
    else if (nameLabel)
        nameLabel->SetText(name);
}

void InfoDialogUI::ShowChangeButton(bool shown) {
    SetShown(changeButton, shown);
    if (renameHint) SetShown(renameHint->ObjectRef(), !shown);
}

void InfoDialogUI::ShowPrice(bool free) {
    if (renameHint)
        renameHint->SetKey(free ? "profile_rename_free" : "profile_rename_cost",
                           {fmt::format("{}", Constant::CHANGE_NAME_COST)});
    SetShown(freeCost, free);
    SetShown(changeNameCostIcon, !free);
    if (changeNameCost) {
        SetShown(changeNameCost->ObjectRef(), !free);
        changeNameCost->SetText(fmt::format("{}", Constant::CHANGE_NAME_COST));
    }
}

}  // namespace Quenvar::Music
