#pragma once

#include <map>
#include <string_view>

#include "core/services/EffectType.h"
#include "core/services/GameEffectInfo.h"
#include "data/tables/RewardType.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar::Music {

class GameAudioMgr;

/// The short full-screen reward effects: coins, diamonds or hearts flying, and the lucky wheel's reward.
/// Each kind is built once from its template under the kept object "EffectMgr" and shown again each time
/// it plays: its child "Eff" shows while it plays, and is hidden when the effect's time is up. Main thread
/// only.
class GameEffectMgr {
public:
    static constexpr std::string_view EffectChild = "Eff";
    static constexpr std::string_view AnimChild = "Anim";
    static constexpr std::string_view RewardSound = "Sounds/buy_success";

    /// Builds the kept "EffectMgr". Reward effects sound through `audio` when there is one.
    explicit GameEffectMgr(GameAudioMgr* audio);
    GameEffectMgr(const GameEffectMgr&) = delete;

    /// Shows the effect; when its time is up it is hidden and `finish` runs, while `owner` lives. `effName`
    /// names the clip of an effect that plays one. An effect that cannot be shown finishes at once.
    void PlayEffect(EffectType type, Owner owner, Action finish = {}, std::string_view effName = "effect");
    /// The effect of a collected reward, after the reward sound: gold, diamonds or lives. A reward with no
    /// effect of its own finishes at once.
    void PlayEffect(Data::RewardType rewardType, Owner owner, Action finish = {},
                    std::string_view effName = "effect");
    /// Hides every effect now. A running effect's `finish` still runs when its time is up.
    void ClearAllEff();

    Ref<SceneObject> EffectRoot() const { return effectGO; }
    /// The effect's object, once it has played.
    Ref<SceneObject> Instance(EffectType type) const;
    const std::map<EffectType, GameEffectInfo>& EffectInfos() const { return effInfos; }

private:
    /// Starts what plays by itself when shown: particle systems that play when woken, clips that play on
    /// start. The engine starts them only the first time an object is shown.
    static void Restart(SceneObject& effect);

    GameAudioMgr* audio;
    Ref<SceneObject> effectGO;
    std::map<EffectType, Ref<SceneObject>> objsDic;
    std::map<EffectType, GameEffectInfo> effInfos;
};

}  // namespace Quenvar::Music
