#pragma once

#include "core/app/ChangeSysPara.h"
#include "gameplay/GamePlayResutlData.h"

namespace Quenvar::Music {

/// A request for the result screen, carrying what the run left.
class GamePlayResultSysPara : public ChangeSysPara {
public:
    GamePlayResultSysPara(bool bForward, GamePlayResutlData data);

    GamePlayResutlData data;
};

}  // namespace Quenvar::Music
