/*
 * Maps each run state to a fixed string literal, so the returned view never dangles; a value
 * outside the enumeration leaves the switch and comes back as "?".
 */
#include "gameplay/GamePlayTypes.h"

namespace Quenvar::Music {

std::string_view ToString(GamePlayState state) {
    switch (state) {
        case GamePlayState::Init: return "Init";
        case GamePlayState::Prepare: return "Prepare";
        case GamePlayState::Play: return "Play";
        case GamePlayState::WaitForNextTurn: return "WaitForNextTurn";
        case GamePlayState::Pause_Interrupt: return "Pause_Interrupt";
        case GamePlayState::Pause_Wrong: return "Pause_Wrong";
        case GamePlayState::GameOver: return "GameOver";
    }
    return "?";
}

}  // namespace Quenvar::Music
