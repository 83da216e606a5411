#pragma once

#include <string>
#include <string_view>

#include "dialogs/DialogView.h"

namespace Quenvar {
class InputField;
class Label;
}  // namespace Quenvar

namespace Quenvar::Music {

class NewScrollText;

/// The profile panel's view: the player's name (scrolling when it is long), id, level, songs and stars,
/// and a field to rename with its button, which shows once something is typed. The first rename is
/// free; every later one costs `Constant::CHANGE_NAME_COST` diamonds.
class InfoDialogUI : public DialogView {
public:
    explicit InfoDialogUI(Ref<SceneObject> root);

    /// Shows the panel with the player's record as it is now.
    void RefreshData();
    /// Renames the player to what is typed, when it is a new name the player can pay for. A name that is
    /// empty, blank, or the current one with spaces added is refused; one the player cannot afford opens
    /// a notice. The name is kept as typed, spaces and all.
    void ChangeName();
    /// Hiding empties the field.
    void Show(bool show);

    /// The typed text, as a player would type it.
    Ref<InputField> Field() const { return inputNameText; }

private:
    void ShowName(std::string_view name);
    void ShowPrice(bool free);
    /// The button once something is typed; until then, what renaming costs.
    void ShowChangeButton(bool shown);
    void OnTyped(const std::string& text);

    Ref<NewScrollText> nameText;
    Ref<Label> nameLabel;
    Ref<Label> idText;
    Ref<Label> levelText;
    Ref<Label> yStarText;
    Ref<Label> bStarText;
    Ref<Label> songUnlockText;
    Ref<SceneObject> changeButton;
    Ref<Label> changeNameCost;
    Ref<SceneObject> freeCost;
    Ref<SceneObject> changeNameCostIcon;
    Ref<InputField> inputNameText;
    Ref<TextLocaliserUI> renameHint;
};

}  // namespace Quenvar::Music
