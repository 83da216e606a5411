/*
 * Passes the dialogs' requests to the core's services, testing that the core exists before each
 * access. Without a core, questions are answered with false or null and sounds are dropped, but an
 * effect's finish action still runs for a living owner, so a dialog that waits on it can go on.
 */
#include "dialogs/DialogCore.h"

#include "core/app/QGameCore.h"
#include "core/services/GameAudioMgr.h"
#include "core/services/GameEffectMgr.h"
#include "engine/scene/Template.h"

namespace Quenvar::Music::DialogCore {

void PlaySound(std::string_view path) {
    if (QGameCore::Exists()) QGameCore::GetInstance().GetAudioMgr().MakeAudioOn(path);
}

void PauseMusic(bool pause) {
    if (QGameCore::Exists()) QGameCore::GetInstance().GetAudioMgr().MakeAudioPause(true, {}, pause);
}

void PlayRewardEffect(Data::RewardType type, Owner owner, Action finish) {
    if (QGameCore::Exists()) {
        QGameCore::GetInstance().GetEffectMgr().PlayEffect(type, owner, std::move(finish));
        return;
    }
    // No effect means no wait: the action runs within this call, so callers must be ready for it
    // before they ask.
    if (finish && owner.IsAlive()) finish();
}

bool CanShowEffect(EffectType type) {
    if (!QGameCore::Exists()) return false;
    const auto& infos = QGameCore::GetInstance().GetEffectMgr().EffectInfos();
    auto info = infos.find(type);
    // The end test must come first; a listed type whose resPath names no template still answers
    // false.
    return info != infos.end() && Templates::Exists(info->second.resPath);
}

void PlayEffect(EffectType type, std::string_view effName, Owner owner, Action finish) {
    if (QGameCore::Exists()) {
        QGameCore::GetInstance().GetEffectMgr().PlayEffect(type, owner, std::move(finish), effName);
        return;
    }
    if (finish && owner.IsAlive()) finish();
}

GameTimeMgr* GameClock() {
    return QGameCore::Exists() ? &QGameCore::GetInstance().GetGameTimerMgr() : nullptr;
}

bool WeakMemory() {
    return QGameCore::Exists() && QGameCore::GetInstance().GetMemoryType() == MemoryType::WeakMem;
}

bool OnMainMenu() {
    return QGameCore::Exists() && QGameCore::GetInstance().CurSubSys() == ESubSys::MAINMENU_SYS;
}

}  // namespace Quenvar::Music::DialogCore
