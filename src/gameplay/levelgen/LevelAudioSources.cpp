#include "gameplay/levelgen/LevelAudioSources.h"

#include <memory>
#include <system_error>

#include "core/services/GameResourceMgr.h"
#include "engine/host/music/DeviceMusic.h"
#include "engine/net/Http.h"
#include "gameplay/levelgen/ClipSampleSource.h"
#include "gameplay/levelgen/LevelAudio.h"

namespace Quenvar::Music::LevelAudioSources {
namespace {

constexpr int ServerStatusOk = 200;

void OpenFile(const std::string& path, LevelAudio::Ready ready) {
    // The listing carries the file's path as text; a name that is not UTF-8 comes back to its bytes here.
    std::filesystem::path file = DeviceMusic::PathFromText(path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        ready(nullptr);
        return;
    }
    ready(std::make_unique<ClipSampleSource>([file] { return AudioClip::FromFile(file); }));
}

void OpenVideoSong(const std::string& videoId, LevelAudio::Ready ready) {
    HttpRequest request;
    request.url = GameResourceMgr::AudioServerAddress(videoId);
    // The reply's bytes are handed over undecoded: the worker decodes them, not the frame that receives them.
    Http::Current().Send(
        std::move(request), Owner::Forever(), [ready = std::move(ready), videoId](HttpReply reply) {
            if (!reply.Ok() || reply.status != ServerStatusOk) {
                ready(nullptr);
                return;
            }
            auto bytes = std::make_shared<std::string>(std::move(reply.body));
            ready(std::make_unique<ClipSampleSource>(
                [bytes, videoId] { return AudioClip::FromBytes(std::move(*bytes), videoId); }));
        });
}

}  // namespace

void Connect() {
    LevelAudio& audio = LevelAudio::Current();
    audio.openFile = OpenFile;
    audio.openVideoSong = OpenVideoSong;
}

}  // namespace Quenvar::Music::LevelAudioSources
