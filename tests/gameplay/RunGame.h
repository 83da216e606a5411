#pragma once

#include <fmt/format.h>

#include <string>

#include "core/services/PubMethodFormat.h"
#include "gameplay/GamePlayResultSys.h"
#include "gameplay/GamePlaySys.h"
#include "menu/MainMenuSys.h"
#include "menu/MenuGame.h"

namespace Quenvar::Music {

/// The whole game through the driver, played from the Home tab's song by touches alone.
class RunGame : public MenuGame {
protected:
    static MainMenuSys& Menu() { return *QGameCore::GetInstance().GetSubSys<MainMenuSys>(); }
    static GamePlaySys& Play() { return *QGameCore::GetInstance().GetSubSys<GamePlaySys>(); }
    static GamePlayResultSys& Result() { return *QGameCore::GetInstance().GetSubSys<GamePlayResultSys>(); }

    /// Boots on a small window (the pixels are not what is looked at) and lets the menu's cover come down.
    void Boot() {
        BootToMenu({"180x320", "", {}});
        Run("wait 1.5");
    }

    /// The Home tab's song, from its play button through the countdown: play begins.
    void StartHomeSong() {
        Run("tap PlaySongButton");
        Run("until StartBtn");
        // The loading overlay lingers a moment over it, and buttons ignore taps half a second after one.
        Run("wait 0.5");
        Run("tap StartBtn");
        for (int frame = 0; frame < 400 && GamePlaySys::currentState != GamePlayState::Play; ++frame)
            Run("wait 0.016");
        ASSERT_EQ(GamePlaySys::currentState, GamePlayState::Play);
    }

    /// Plays `seconds` and then lets the next tile go by: the run ends and the result shows.
    void PlayThenMiss(double seconds) {
        if (seconds > 0) Run(fmt::format("autoplay {}", seconds));
        Run("until GamePlayResult 40");
        ASSERT_EQ(Screen(), ESubSys::GAMEPLAYRESULT_SYS);
        // The marks land and the first moment's cover comes down.
        Run("wait 2");
    }

    nlohmann::json State() { return driver->Run("state"); }
    static std::string Score(int score) { return PubMethod::FormatScore(score); }
};

}  // namespace Quenvar::Music
