#include "gameplay/levelgen/LevelAudioSources.h"

#include <memory>
#include <system_error>

#include "engine/host/music/DeviceMusic.h"
#include "gameplay/levelgen/ClipSampleSource.h"
#include "gameplay/levelgen/LevelAudio.h"

namespace Quenvar::Music::LevelAudioSources {
namespace {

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

}  // namespace

void Connect() {
    LevelAudio& audio = LevelAudio::Current();
    audio.openFile = OpenFile;
}

}  // namespace Quenvar::Music::LevelAudioSources
