#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/ESubSys.h"
#include "core/app/MemoryType.h"
#include "core/app/SubSysMgr.h"
#include "core/services/GameEventMgr.h"
#include "data/records/YoutubeSongData.h"
#include "data/server/UpdateState.h"
#include "data/server/YoutubeServerSelected.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar::Music {

class AssetsUpdater;
class GameAudioMgr;
class GameEffectMgr;
class GameResourceMgr;
class GameTimeMgr;
class LevelMgr;
class LoadingUIMgr;
class NativePluginMgr;
class ObjectPools;
class QGameInstance;

/// The program's spine: made once, it creates and owns every manager for the life of the game, runs the
/// per-frame dispatch into the current screen, and reacts to pause and quit.
class QGameCore {
public:
    /// The one core, made on first use. It ends with the engine, so a test can start the game afresh.
    static QGameCore& GetInstance();
    /// Whether the core has been made in this run.
    static bool Exists();

    QGameCore();
    QGameCore(const QGameCore&) = delete;
    ~QGameCore();

    /// Builds the managers on the core's own scene object, in their fixed order.
    void InitGameCore(Ref<SceneObject> go);
    void InitQGameUI();
    void ContinueInit();

    /// Asks whether a first download is needed and starts the asset version check.
    void StartCheckUpdate();
    void CheckVersion();
    /// Follows the asset updater: tips while it checks, the design tables once it is done, a retry
    /// when it fails.
    void AssetsUpdaterStateChange(UpdateState oldState);
    void StartLoadConfig();

    void UpdateGame();
    void FixedUpdateGame();
    void LateUpdateGame();
    /// The app was paused (true) or came back (false).
    void OnApplicationPause(bool paused);
    /// The app is quitting: the records are saved and no event is handled any more.
    void OnApplicationQuit();

    ESubSys CurSubSys() const;
    MemoryType GetMemoryType() const { return memoryType; }
    /// Recomputes the memory class from the device.
    void CalculateMemory();

    GameEventMgr& GetEventMgr() { return eventMgr; }
    GameResourceMgr& GetResourceMgr() { return *resMgr; }
    bool HasResourceMgr() const { return resMgr != nullptr; }
    Ref<LevelMgr> GetLevelMgr() const { return levelMgr; }
    Ref<AssetsUpdater> GetUpdater() const { return updater; }
    GameAudioMgr& GetAudioMgr() { return *audioMgr; }
    GameEffectMgr& GetEffectMgr() { return *effectMgr; }
    Ref<SceneObject> GetUIParentGO() const { return uiParent; }
    ObjectPools& GetObjectPools() { return *objectPools; }
    GameTimeMgr& GetGameTimerMgr() { return *timerMgr; }
    SubSysMgr* GetSubSysMgr() const { return subSysMgr.get(); }
    /// The loading overlay, built under the interface root on first use.
    static LoadingUIMgr& GetLoadingUIMgr();
    Ref<SceneObject> GameObject() const { return gameObject; }

    template <class T>
    Ref<T> GetSubSys() const {
        return subSysMgr ? subSysMgr->GetSubSys<T>() : Ref<T>();
    }
    template <class T>
    T& GetSubSys(ESubSys subSysType) const {
        if (!subSysMgr) throw std::logic_error("the screens are not built yet");
        return subSysMgr->GetSubSys<T>(subSysType);
    }

    void ShowWaitingConnect(bool show);

    /// The one-button notice "error" with `contentKey`, now, or, while the boot screen is current (it shows
    /// no dialog, and the switch to the menu closes every dialog), on the first screen entered after it.
    void OpenNoticeWhenShown(std::string contentKey);

    // Routines that outlive scene loads, hosted by the core object.
    Routines::Id StartCoroutine(Routine routine);
    void StopCoroutine(Routines::Id id);
    void StopAllCoroutines();

    /// Answers, 0.5 s from now on the main thread, whether the network is reachable.
    void HasInternet(std::function<void(bool bConn)> callback);

    /// The catalogue of video songs from the content server, filled by the video tab.
    std::vector<Data::YoutubeSongData>& YoutubeSongsCore() { return lstYoutube; }
    Data::YoutubeServerSelected& YoutubeSelectedClient() { return youtubeConfigClient; }

    /// Set while a wrong tap is being shown, so that a second one shows nothing meanwhile.
    bool HasTapError = false;
    /// Engine seconds when the video site's maintenance notice was last shown.
    float TimeShowError = 0;

    // The core's debug traces. They write nothing: callers use them for traces that no one depends on.
    template <class... Args>
    static void Log(Args&&...) {}
    template <class... Args>
    static void LogWarning(Args&&...) {}
    template <class... Args>
    static void LogError(Args&&...) {}
    /// Does nothing: there are no push notices to plan.
    void ReSchedulePN(bool) {}

private:
    /// Opens the notices held back while no screen could show them.
    void OpenHeldNotices();

    Ref<SceneObject> gameObject;
    GameEventMgr eventMgr;
    std::unique_ptr<SubSysMgr> subSysMgr;
    std::unique_ptr<GameResourceMgr> resMgr;
    Ref<LevelMgr> levelMgr;
    Ref<AssetsUpdater> updater;
    Ref<NativePluginMgr> nativePlugin;
    std::unique_ptr<GameAudioMgr> audioMgr;
    std::unique_ptr<GameEffectMgr> effectMgr;
    Ref<SceneObject> uiParent;
    std::unique_ptr<GameTimeMgr> timerMgr;
    std::unique_ptr<ObjectPools> objectPools;
    MemoryType memoryType = MemoryType::WeakMem;
    std::vector<Data::YoutubeSongData> lstYoutube;
    Data::YoutubeServerSelected youtubeConfigClient;
    Ref<QGameInstance> instance;
    /// The content keys of the notices waiting for a screen that shows dialogs, oldest first.
    std::vector<std::string> heldNotices;
};

}  // namespace Quenvar::Music
