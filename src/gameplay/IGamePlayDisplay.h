#pragma once

#include <string_view>

#include "gameplay/GamePlayTypes.h"

namespace Quenvar::Music {

/// The pictures of the in-game display, laid over the play scene: the song's name, the running score,
/// the combo label, the stars and crowns, the progress bar, the start button and the countdown. The play
/// screen's view (`GamePlaySysUI`) keeps the run's side of the display (when the countdown ticks, what it
/// reports, which sounds play) and asks an implementation of this to show it. A display calls
/// `GamePlaySysUI::OnStart` when its start button is tapped.
class IGamePlayDisplay {
public:
    virtual ~IGamePlayDisplay() = default;

    /// The panel with the start button.
    virtual void ShowStartPanel(bool show) = 0;
    virtual void ShowCountdown(bool show) = 0;
    /// One number of a countdown, 3 down to 1.
    virtual void ShowCountdownNumber(int number) = 0;
    /// The song's title and artist and the player's best on it (stars 1 to 3, crowns 4 to 6).
    virtual void SetSongInfo(std::string_view title, std::string_view artist, int highScore,
                             int highStar) = 0;
    virtual void UpdateScore(int score) = 0;
    /// "perfect" with the count, "great" without one, or nothing for any other state.
    virtual void UpdateCombo(TileTriggerState state, int count) = 0;
    /// Flies the star or crown of slot `index` (0 to 5) in.
    virtual void AddStar(int index) = 0;
    virtual void SetStatusBar(float fillAmount) = 0;
    /// The burst shown as the song goes on past three stars.
    virtual void ShowEndlessEff() = 0;
    /// The note that the run waits for a tap on its glowing tile, whose lower edge stands `tileAt` of the
    /// way up the screen (0 at the foot, 1 at the top): the note keeps clear of it.
    virtual void ShowPausePanel(bool /*show*/, float /*tileAt*/) {}
    /// The screen changed size: fit the display again.
    virtual void ResetRootCanvas() = 0;
};

}  // namespace Quenvar::Music
