#include "core/services/DeviceMusicSource.h"

#include "core/services/AsyncDispatcher.h"
#include "core/services/NativePluginMgr.h"
#include "data/StoragePaths.h"
#include "engine/Engine.h"
#include "engine/Shared.h"
#include "engine/host/Settings.h"
#include "engine/host/music/DeviceMusicLister.h"

namespace Quenvar::Music::DeviceMusicSource {
namespace {

/// What was read of the device's songs, in the storage folder: their lengths and tags by file.
constexpr std::string_view MemoryFile = "devicesongs.json";

/// One lister a run, made at the first request.
struct Lister {
    // Always queued, never run at once: the lister re-posts its deliveries from the main thread to spread
    // a long list over frames, where running at once would deliver it all in one.
    DeviceMusicLister lister{
        [](std::function<void()> work) { AsyncDispatcher::Dispatcher(std::move(work)); }};
};

}  // namespace

void Connect() {
    NativePluginMgr::SetMusicLister([](std::function<void(std::string)> send) {
        Shared<Lister>().lister.List(Settings::Current().MusicDir(), std::move(send),
                                     Data::StoragePaths::StorageDir() / MemoryFile);
    });
    Engine::OnQuit([] {
        if (SharedExists<Lister>()) Shared<Lister>().lister.Stop();
    });
}

}  // namespace Quenvar::Music::DeviceMusicSource
