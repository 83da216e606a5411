/*
 * Shows a reward effect for a fixed time, then calls the caller back. A reward kind is mapped to
 * an effect kind and given its sound, and both ways in end in one method that builds the effect's
 * object on first use, keeps it in `objsDic`, shows its child and sets a timer. That timer hides
 * the child and runs the callback; clearing hides children but leaves the timers running.
 */
#include "core/services/GameEffectMgr.h"

#include "core/services/GameAudioMgr.h"
#include "core/services/PubMethodTemplates.h"
#include "core/services/QGCommonFunc.h"
#include "engine/Log.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"

namespace Quenvar::Music {
namespace {

constexpr float CollectSeconds = 1.8f;
constexpr float SpinRewardSeconds = 3.33f;
// These are the values of `playType`. PlayEffect tests for 1 alone, so with anything else no clip
// is started by name.
constexpr int PlaysByItself = 0;
constexpr int PlaysClip = 1;

}  // namespace

GameEffectMgr::GameEffectMgr(GameAudioMgr* audio) : audio(audio) {
    effectGO = SceneObject::Create("EffectMgr");
    effectGO->KeepAcrossLoads();
    effInfos.emplace(EffectType::CollectGold,
                     GameEffectInfo("Prefabs/EffectSys/CollectGoldEff", CollectSeconds, PlaysByItself));
    effInfos.emplace(EffectType::CollectDiamond,
                     GameEffectInfo("Prefabs/EffectSys/CollectDiamondEff", CollectSeconds, PlaysByItself));
    effInfos.emplace(EffectType::CollectLife,
                     GameEffectInfo("Prefabs/EffectSys/CollectHeartEff", CollectSeconds, PlaysByItself));
    effInfos.emplace(EffectType::SpinReward,
                     GameEffectInfo("Prefabs/EffectSys/SpinRewardEff", SpinRewardSeconds, PlaysClip));
}

void GameEffectMgr::PlayEffect(EffectType type, Owner owner, Action finish, std::string_view effName) {
    // An empty `finish` stays empty here, so that the tests of `done` below still tell whether
    // there is anything to call.
    Action done = finish ? Action(Guard(owner, std::move(finish))) : Action();
    auto entry = effInfos.find(type);
    Ref<SceneObject> instance;
    if (entry != effInfos.end()) {
        instance = Instance(type);
        // An effect whose template the content lacks shows nothing, which is no fault to log.
        if (!instance && Templates::Exists(entry->second.resPath)) {
            instance = PubMethod::GetInstanceGObyPath(entry->second.resPath, effectGO);
            // An entry whose reference has gone empty is overwritten; `emplace` would keep the
            // empty one.
            if (instance) objsDic.insert_or_assign(type, instance);
        }
    }
    if (!instance) {
        // Nothing to show; the reward flow still goes on.
        if (done) done();
        return;
    }
    Ref<SceneObject> eff = QGCommonFunc::GetGameObjectByName(instance, EffectChild);
    // Must be shown before it is restarted. An effect still showing is not restarted, though a
    // clip started by name below is played again.
    if (eff && !eff->ActiveSelf()) {
        eff->SetActive(true);
        Restart(*eff);
    }
    if (eff && entry->second.playType == PlaysClip) {
        auto anim = QGCommonFunc::GetComponentByName<ClipPlayer>(eff, AnimChild);
        if (anim && anim->Find(effName))
            anim->Play(0, effName, false);
        else
            Log::Warning("the effect {} has no clip \"{}\" on its {}", entry->second.resPath, effName,
                         AnimChild);
    }
    // Tied to the effect's object, which lives as long as the program: the timer of an effect cut short by
    // a later one, or by a clear, still hides it and still finishes.
    Tweens::Call(instance, entry->second.duration, [eff, done] {
        // Hidden before `done` runs: a callback that plays the same effect again then finds it
        // hidden, and shows and restarts it. In the other order this line would hide the effect
        // just started.
        if (eff) eff->SetActive(false);
        if (done) done();
    });
}

void GameEffectMgr::PlayEffect(Data::RewardType rewardType, Owner owner, Action finish,
                               std::string_view effName) {
    using enum Data::RewardType;
    EffectType type;
    switch (rewardType) {
        case RewardType_Gold: type = EffectType::CollectGold; break;
        case RewardType_Diamon: type = EffectType::CollectDiamond; break;
        case RewardType_Life: type = EffectType::CollectLife; break;
        default:
            // No sound and no timer here: `finish` runs inside this call, so the owner is checked
            // directly.
            if (finish && owner.IsAlive()) finish();
            return;
    }
    if (audio) audio->MakeAudioOn(RewardSound);
    PlayEffect(type, owner, std::move(finish), effName);
}

void GameEffectMgr::ClearAllEff() {
    // A child hidden here is shown and restarted by the next PlayEffect of its kind.
    for (auto& [type, instance] : objsDic)
        if (auto eff = QGCommonFunc::GetGameObjectByName(instance, EffectChild)) eff->SetActive(false);
}

Ref<SceneObject> GameEffectMgr::Instance(EffectType type) const {
    auto found = objsDic.find(type);
    return found == objsDic.end() ? Ref<SceneObject>() : found->second;
}

void GameEffectMgr::Restart(SceneObject& effect) {
    std::vector<Ref<ParticleSystem>> particles;
    effect.GetAllInChildren(particles);
    for (auto& system : particles)
        if (system->GetSettings().playOnAwake) {
            system->Stop(true);
            system->Play();
        }
    std::vector<Ref<ClipPlayer>> players;
    effect.GetAllInChildren(players);
    for (auto& player : players)
        if (!player->PlayOnStart().empty()) player->SetTrigger(player->PlayOnStart());
}

}  // namespace Quenvar::Music
