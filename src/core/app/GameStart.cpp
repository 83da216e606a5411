#include "core/app/GameStart.h"

#include "core/app/QGameCore.h"
#include "core/app/QGameInstance.h"
#include "core/services/CoreComponents.h"
#include "core/services/DeviceMusicSource.h"
#include "core/services/PreserveSetting.h"
#include "core/widgets/LocalisedText.h"
#include "core/widgets/WidgetComponents.h"
#include "data/DataHooks.h"
#include "dialogs/DialogComponents.h"
#include "engine/anim/AnimComponents.h"
#include "engine/io/Preferences.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/list/ListComponents.h"
#include "engine/video/VideoComponents.h"
#include "gameplay/levelgen/LevelAudioSources.h"
#include "menu/MainMenuSys.h"
#include "menu/MenuComponents.h"
#include "menu/MenuLinks.h"
#include "video/VideoSiteComponents.h"
#include "video/VideoSiteHooks.h"
#include "video/VideoSongAudio.h"

namespace Quenvar::Music::GameStart {
namespace {

/// The engine scenes, in build order: the first holds the boot component.
constexpr const char* SceneNames[] = {"Boot", "MainMenu", "GameScene"};

void RegisterGameComponents() {
    Templates::Register("QGameBoot",
                        [](SceneObject& object, const TemplateNode&) { object.Add<QGameBoot>(); });
}

}  // namespace

void Start() {
    RegisterRenderComponents();
    RegisterUiComponents();
    RegisterListComponents();
    RegisterAnimComponents();
    RegisterPhysicsComponents();
    RegisterVideoComponents();
    RegisterVideoSiteComponents();
    RegisterCoreComponents();
    RegisterWidgetComponents();
    RegisterDialogComponents();
    RegisterMenuComponents();
    RegisterGameComponents();
    DeviceMusicSource::Connect();
    // Levels are made from device files, and a video song's from its downloaded sound or the server's copy.
    LevelAudioSources::Connect();
    VideoSongAudio::Connect();
    // Texts follow the player's language setting, and labels that name a text key show it in that language,
    // from the text table once it has loaded.
    auto& data = Data::DataHooks::Current();
    data.language = [] { return PreserveSetting::GetInstance().Language(); };
    Label::SetLocaliser([](std::string_view key) { return LocalisedText::Lookup(key); });
    // Songs unlocked by watching an advertisement are not listed on the devices of the least memory.
    data.isWeakMemory = [] {
        return QGameCore::Exists() && QGameCore::GetInstance().GetMemoryType() == MemoryType::WeakMem;
    };
    // The version that last rebuilt the player's song ownership lives in the preference store, and is
    // written through at once: a rebuild that a crash forgot would only run again.
    data.readPreference = [](std::string_view key) -> std::optional<std::string> {
        const Preferences& store = Preferences::Current();
        if (!store.HasKey(key)) return std::nullopt;
        return store.GetString(key);
    };
    data.writePreference = [](std::string_view key, std::string_view value) {
        Preferences& store = Preferences::Current();
        store.SetString(key, value);
        store.Save();
    };
    // The video site's notices are the game's one-button notice, and its end of loading is the menu's.
    auto& videoSite = VideoSiteHooks::Current();
    videoSite.openNotice = [](const std::string& titleKey, const std::string& content, Action onOk) {
        MenuLinks::OpenNotice(titleKey, content, {}, std::move(onOk));
    };
    videoSite.hideLoading = [] {
        if (auto menu = QGameCore::GetInstance().GetSubSys<MainMenuSys>()) menu->HideLoading();
    };
    // Fingers on the world reach its objects through the main camera.
    Physics::SetPixelToWorld([](Vec2 pixel) -> std::optional<Vec2> {
        if (Camera* camera = Camera::Main()) return camera->ScreenToWorld(pixel);
        return std::nullopt;
    });
    Scenes::SetBuildList({std::begin(SceneNames), std::end(SceneNames)});
    // A scene is the template "Scenes/<name>"; its objects join the scene at the top.
    Scenes::SetBuilder([](Scene& scene) { Templates::Instantiate("Scenes/" + scene.Name()); });
    Scenes::Load(SceneNames[0]);
}

}  // namespace Quenvar::Music::GameStart
