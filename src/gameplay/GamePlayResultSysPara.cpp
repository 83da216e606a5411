/*
 * Addresses the request to the result screen and moves the run's record into it.
 */
#include "gameplay/GamePlayResultSysPara.h"

#include <utility>

namespace Quenvar::Music {

GamePlayResultSysPara::GamePlayResultSysPara(bool bForward, GamePlayResutlData record)
    : ChangeSysPara(bForward, ESubSys::GAMEPLAYRESULT_SYS), data(std::move(record)) {}

}  // namespace Quenvar::Music
