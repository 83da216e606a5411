#include "core/app/QGameCore.h"

#include <filesystem>

#include "core/app/GameTimeMgr.h"
#include "core/app/PubMethodNavigation.h"
#include "core/app/QGameInstance.h"
#include "core/services/AsyncDispatcher.h"
#include "core/services/GameAudioMgr.h"
#include "core/services/GameEffectMgr.h"
#include "core/services/GameResourceMgr.h"
#include "core/services/LevelMgr.h"
#include "core/services/NativePluginMgr.h"
#include "core/services/ObjectPools.h"
#include "core/services/ProjectSystem.h"
#include "core/services/PubMethodTemplates.h"
#include "core/services/QGCommonFunc.h"
#include "core/services/TimerHelper.h"
#include "core/widgets/LoadingUIMgr.h"
#include "data/DataHooks.h"
#include "data/StaticData.h"
#include "data/records/UserData.h"
#include "data/records/UserLibraryData.h"
#include "data/server/AssetsChecker.h"
#include "data/server/AssetsUpdater.h"
#include "data/tables/LocalDataManager.h"
#include "dialogs/GameDialogMgr.h"
#include "engine/Engine.h"
#include "engine/Shared.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/host/Settings.h"
#include "engine/input/Input.h"
#include "engine/net/TcpProbe.h"
#include "engine/ui/EventSystem.h"

namespace Quenvar::Music {
namespace {

/// How long the connectivity probe waits before it answers, whatever the network does meanwhile.
constexpr float ProbeWait = 0.5f;

/// The addresses whose host answers the probe when no probe address is set, in order of preference.
constexpr std::string_view ProbeFallbacks[] = {"WEB_APP_URL",   "API_URL",     "VIDEO_SITE_URL",
                                               "VIDEO_API_URL", "SUGGEST_URL", "REGION_URL"};

/// "host:port" of an address such as "https://10.0.0.2:8443/api"; empty when it has no host.
std::string HostAndPort(std::string_view address) {
    std::size_t scheme = address.find("://");
    if (scheme == address.npos) return {};
    std::string_view rest = address.substr(scheme + 3);
    rest = rest.substr(0, rest.find('/'));
    if (rest.empty()) return {};
    if (rest.find(':') != rest.npos) return std::string(rest);
    return fmt::format("{}:{}", rest, address.starts_with("https") ? 443 : 80);
}

std::string ProbeAddress() {
    const Settings& settings = Settings::Current();
    if (std::string probe = settings.Get("PROBE"); !probe.empty()) return probe;
    for (std::string_view name : ProbeFallbacks)
        if (std::string address = settings.Get(name); !address.empty()) return HostAndPort(address);
    return {};
}

Routine CheckInternetConnection(std::function<void(bool)> action) {
    auto probe = std::make_shared<TcpProbe>(ProbeAddress());
    auto timerId = std::make_shared<int>(0);
    // The answer always comes after the wait, never earlier, so callers see one timing.
    *timerId = TimerHelper::SetTimer(
        [probe, action, timerId] {
            TimerHelper::KillTimer(*timerId);
            if (action) action(probe->Answered());
        },
        ProbeWait);
    co_await NextFrame{};
}

void SaveLoadedRecords() {
    auto& data = Data::StaticData::Current();
    if (data.userData) Data::UserData::SaveUserData(*data.userData);
    if (data.userLibraryData) Data::UserLibraryData::SaveUserLibraryData(*data.userLibraryData);
}

}  // namespace

MemoryType MemoryTypeOf(int megabytes) {
    // In single precision, as the class has always been worked out: 1024 MB is exactly 1.0.
    float gigabytes = float(megabytes) * (1.0f / 1024.0f);
    if (gigabytes <= 1.0f) return MemoryType::WeakMem;
    if (gigabytes <= 1.5f) return MemoryType::LowMem;
    return MemoryType::HighMem;
}

QGameCore& QGameCore::GetInstance() {
    return Shared<QGameCore>();
}

QGameCore::QGameCore() {
    Host& host = Engine::CurrentHost();
    host.SetTargetFrameRate(60);
    host.SetVsync(1);
    CalculateMemory();
    Engine::OnQuit([] {
        if (Exists()) GetInstance().OnApplicationQuit();
    });
}

QGameCore::~QGameCore() = default;

bool QGameCore::Exists() {
    return SharedExists<QGameCore>();
}

void QGameCore::CalculateMemory() {
    memoryType = MemoryTypeOf(Engine::CurrentHost().MemoryMegabytes());
}

void QGameCore::InitGameCore(Ref<SceneObject> go) {
    gameObject = go;
    instance = go->Get<QGameInstance>();
    levelMgr = go->Add<LevelMgr>();
    AsyncDispatcher::CreateInstance(*go);
    updater = go->Add<AssetsUpdater>();
    updater->OnStateChange.push_back(
        Guard(updater, [this](UpdateState oldState) { AssetsUpdaterStateChange(oldState); }));
    resMgr = std::make_unique<GameResourceMgr>();
    // A sound file the game cannot read is named to the player, who chose it.
    resMgr->hooks.audioNotSupported = [](const std::string& extension) {
        GameDialogMgr::GetInstance().OpenCongratulationDialog("error", "audio_not_support", {extension}, {});
    };
    audioMgr = std::make_unique<GameAudioMgr>(*resMgr, AudioSystem::Current().GetMixer());
    effectMgr = std::make_unique<GameEffectMgr>(audioMgr.get());
    // Buttons click through the audio manager, which follows the player's sound setting.
    QGCommonFunc::SetButtonSound([this](std::string_view path) { audioMgr->PlaySound(path); });
    // A save that fails keeps the old file; the player hears of it once a run, not at every save, and
    // also when it fails at the first start, before any screen can say so.
    Data::DataHooks::Current().saveFailed = [this, told = false](const std::filesystem::path&) mutable {
        if (std::exchange(told, true)) return;
        OpenNoticeWhenShown("save_failed");
    };
    // Every song of the song table is also the menu's background music.
    Data::DataHooks::Current().addBackgroundMusic = [this](const std::string& path) {
        audioMgr->AddBackgoundMusic(path);
    };
    timerMgr = std::make_unique<GameTimeMgr>();
    objectPools = std::make_unique<ObjectPools>();
    nativePlugin = go->Add<NativePluginMgr>();
    InitQGameUI();
    updater->Init(ProjectSystem::RemoteUrl(), ProjectSystem::AssetRoot());
    ContinueInit();
}

void QGameCore::InitQGameUI() {
    uiParent = SceneObject::Create("QGameUI");
    SceneObject::Create("EventSystem", uiParent)->Add<EventSystem>();
    // The text fields' host: the desktop's keyboard needs no more than a place to live.
    SceneObject::Create("");
    uiParent->KeepAcrossLoads();
    if (auto reporter = PubMethod::GetInstanceGObyPath("Prefabs/CommonSys/CrashReporter"))
        reporter->KeepAcrossLoads();
}

void QGameCore::ContinueInit() {
    SubSysMgr::Hooks hooks;
    hooks.saveRecords = SaveLoadedRecords;
    hooks.closeAllDialog = [] { GameDialogMgr::GetInstance().CloseAllDialog(); };
    hooks.dropDownloadCallbacks = [this] {
        if (!updater) return;
        updater->RemoveDownloadAvatarCallback();
        updater->RemoveAllSingleDownloadCallback();
    };
    hooks.clearAllAudio = [this] { audioMgr->ClearAllAudio(); };
    hooks.clearAllEff = [this] { effectMgr->ClearAllEff(); };
    hooks.entered = [this] { OpenHeldNotices(); };
    subSysMgr = std::make_unique<SubSysMgr>(eventMgr, uiParent, std::move(hooks));
}

void QGameCore::StartCheckUpdate() {
    CheckVersion();
}

void QGameCore::CheckVersion() {
    if (updater) updater->CheckVersion(AssetsChecker::CheckNeedDownload());
}

void QGameCore::AssetsUpdaterStateChange(UpdateState oldState) {
    LoadingUIMgr& loading = LoadingUIMgr::GetInstance();
    switch (updater->State()) {
        case UpdateState::StateCheckVersion: loading.SetLoadingTips("loading_check_version"); break;
        case UpdateState::StateVerify: loading.SetLoadingTips("verify_resources"); break;
        case UpdateState::StateFinished:
            if (oldState == UpdateState::StateFinished) break;
            StartLoadConfig();
            loading.SetLoadingTips("loading_load_configs");
            break;
        case UpdateState::StateFailed:
            loading.SetLoadingTips(updater->Error());
            // Retrying starts from nothing: what was downloaded may be what broke the update.
            GameDialogMgr::GetInstance().OpenConfirmDialog(
                "error", "error_retry_update", {}, "confirm_cancel", "confirm_retry",
                [updater = updater] {
                    std::error_code ignored;
                    std::filesystem::remove_all(ProjectSystem::AssetRoot(), ignored);
                    if (updater) updater->CheckVersion(true);
                },
                [] { Engine::Quit(); }, true);
            break;
        default: break;
    }
}

LoadingUIMgr& QGameCore::GetLoadingUIMgr() {
    return LoadingUIMgr::GetInstance();
}

void QGameCore::StartLoadConfig() {
    auto& tables = Data::LocalDataManager::GetInstance();
    // Each table is a package of its own, the downloaded copy first.
    tables.SetTextSource([this](std::string_view tableName, Data::TableCopy copy) {
        return resMgr->LoadConfigText(tableName, copy);
    });
    tables.StartLoadConfig();
}

void QGameCore::UpdateGame() {
    if (Input::Released(Key::Back)) Contain("the back key", [] { PubMethod::HandleBackKey(); });
    if (!subSysMgr || !subSysMgr->CurSubSys() || subSysMgr->IsSwitchPending()) return;
    subSysMgr->CurSubSys()->UpdateSys(Time::Now());
}

void QGameCore::FixedUpdateGame() {
    if (!subSysMgr || !subSysMgr->CurSubSys() || subSysMgr->IsSwitchPending()) return;
    subSysMgr->CurSubSys()->FixedUpdateSys(Time::Now());
}

void QGameCore::LateUpdateGame() {
    if (subSysMgr && subSysMgr->CurSubSys()) subSysMgr->CurSubSys()->LateUpdateSys(Time::Now());
}

void QGameCore::OnApplicationPause(bool paused) {
    if (subSysMgr) subSysMgr->OnApplicationPause(paused);
}

void QGameCore::OnApplicationQuit() {
    SaveLoadedRecords();
    eventMgr.ClearAll();
}

ESubSys QGameCore::CurSubSys() const {
    return subSysMgr ? subSysMgr->GetCurSubSys() : ESubSys::NONESYS;
}

void QGameCore::ShowWaitingConnect(bool show) {
    if (subSysMgr) subSysMgr->ShowWaitingConnect(show);
}

void QGameCore::OpenNoticeWhenShown(std::string contentKey) {
    ESubSys screen = CurSubSys();
    if (screen == ESubSys::NONESYS || screen == ESubSys::PREPARE_SYS) {
        heldNotices.push_back(std::move(contentKey));
        return;
    }
    GameDialogMgr::GetInstance().OpenCongratulationDialog("error", contentKey, {}, {});
}

void QGameCore::OpenHeldNotices() {
    ESubSys screen = CurSubSys();
    if (heldNotices.empty() || screen == ESubSys::NONESYS || screen == ESubSys::PREPARE_SYS) return;
    std::string key = std::move(heldNotices.front());
    heldNotices.erase(heldNotices.begin());
    // One at a time, as the notice is one view: its OK button brings the next. One closed otherwise leaves
    // the rest for the next screen.
    GameDialogMgr::GetInstance().OpenCongratulationDialog("error", key, {}, [this] { OpenHeldNotices(); });
}

Routines::Id QGameCore::StartCoroutine(Routine routine) {
    // Hosted by the core object's component, which no scene load destroys.
    return Routines::Start(instance, routine);
}

void QGameCore::StopCoroutine(Routines::Id id) {
    if (gameObject) Routines::Stop(id);
}

void QGameCore::StopAllCoroutines() {
    if (gameObject) Routines::StopAll(instance);
}

void QGameCore::HasInternet(std::function<void(bool)> callback) {
    StartCoroutine(CheckInternetConnection(std::move(callback)));
}

}  // namespace Quenvar::Music
