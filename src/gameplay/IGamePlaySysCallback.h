#pragma once

#include <optional>

#include "data/tables/RewardData.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "gameplay/GamePlayTypes.h"

namespace Quenvar::Music {

class Tile;

/// How the tiles, the zones, the gift boxes and the in-game display report to the play screen, which is
/// the one implementation.
class IGamePlaySysCallback {
public:
    virtual ~IGamePlaySysCallback() = default;

    /// The start countdown has ended: play begins.
    virtual void OnStart() = 0;
    /// A resume countdown has ended, or a resume needs none (true); or play is interrupted (false).
    virtual void OnResumeGame(bool resume) = 0;
    virtual void OnUpdateScore(int addScore) = 0;
    /// A true tile was first touched: one note is counted, with the state it was touched in.
    virtual void OnUpdatePerfect(TileTriggerState state) = 0;
    /// Ends the run; `wrongTile` is the tile that ended it, if one did.
    virtual void OnShowResult(Ref<Tile> wrongTile, int tempAddNode, bool forceShowResult) = 0;
    virtual void OnChangeGameState(GamePlayState state, int tempAddNode) = 0;
    virtual void OnChangeAudioState(bool pauseState) = 0;
    /// A tile's timing collider entered (Perfect) or left (Greate) one of the two zones.
    virtual void OnTriggerTile(TriggerType type, Tile& tile, TileTriggerState state) = 0;
    /// A gift box was opened (true, with its reward, if it has one) or passed unopened (false).
    virtual void OnOpenGift(bool open, std::optional<Data::RewardData> reward, Vec3 giftPos) = 0;
    virtual void OnRetry(bool retry, int action, int tempAddNote) = 0;
    virtual void OnRetryRevive(bool retry, bool retryAds, int action, int tempAddNote, int lifeBuy) = 0;
    virtual void OnRetryLuckyBox(bool reward, int value) = 0;
    /// A tile that blinks while the run waits was touched: the run goes on.
    virtual void OnRevival() = 0;
    virtual void StopOrBackMenu() = 0;
};

}  // namespace Quenvar::Music
