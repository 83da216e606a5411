#pragma once

#include <optional>
#include <vector>

#include "dialogs/DialogBase.h"
#include "dialogs/IWheelDialogCallback.h"
#include "dialogs/WheelDialogUI.h"

namespace Quenvar::Music {

/// The lucky wheel: eight slots of gold or diamonds from the spin-bonus table, one free spin a day and
/// one extra spin a day after it. A spin draws a slot by the table's weights, turns the wheel onto it,
/// and grants its reward once, in memory; a notice tells of it and its OK sends the reward flying.
///
/// The back key does nothing while the wheel turns and its effect plays.
class WheelDialog : public DialogBase, public IWheelDialogCallback {
public:
    static constexpr std::string_view Prefab = "Prefabs/Dialogs/WheelDialog/WheelDialog";
    /// A draw is a whole number from 1 to `DrawEnd` - 1: weights summing to `DrawEnd` cover every draw.
    static constexpr int DrawEnd = 10000;

    WheelDialog();
    ~WheelDialog() override;

    /// The parameters are not read.
    void ShowDialog(const DialogParam& param) override;
    void HideDialog() override;
    bool IsShowing() const override;
    BackRule OnBack() const override { return isWheeling ? BackRule::Ignore : BackRule::Hide; }

    /// Both buttons spin: the spin button the free spin, the other the extra one.
    void OnSpinWheel(bool watchAds) override;
    /// Spins with a draw of the game's random numbers. Refused (false) while the wheel turns, without a
    /// player, or when that spin is not there today.
    bool CalculateResult(bool watchAds);
    /// The same with the draw given. A draw that no weight covers spins nothing and leaves the wheel free
    /// and the spin unused.
    bool CalculateResult(bool watchAds, int draw);
    /// The slot that `draw` picks on running sums of weights: the first whose sum exceeds it.
    static std::optional<int> SlotOfDraw(const std::vector<int>& runningSums, int draw);

    bool IsWheeling() const { return isWheeling; }
    const std::vector<int>& RandomSheet() const { return randomSheet; }
    WheelDialogUI* View() const { return dialogUI.get(); }

private:
    void InitDialog();
    /// Grants slot `index`'s reward, uses up the spin, and then tells of it.
    void OnWheelSuccess(int index, bool watch);
    static const std::vector<Data::SpinBonusConfigData>* Rows();

    Owned<WheelDialogUI> dialogUI;
    std::vector<int> randomSheet;
    bool isWheeling = false;
};

}  // namespace Quenvar::Music
