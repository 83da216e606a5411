#include "video/VideoSongAudio.h"

#include <filesystem>

#include "core/app/QGameCore.h"
#include "core/services/GameResourceMgr.h"
#include "data/StoragePaths.h"
#include "engine/Log.h"
#include "gameplay/levelgen/ClipSampleSource.h"
#include "gameplay/levelgen/LevelAudio.h"

namespace Quenvar::Music::VideoSongAudio {
namespace {

std::string InFolder(std::string_view videoId, std::string_view extension) {
    auto folder = Data::StoragePaths::VideoFolder(videoId);
    if (!folder) return {};
    return (*folder / (std::string(videoId) + std::string(extension))).string();
}

GameResourceMgr* Resources(GameResourceMgr* given) {
    if (given) return given;
    if (QGameCore::Exists() && QGameCore::GetInstance().GameObject())
        return &QGameCore::GetInstance().GetResourceMgr();
    return nullptr;
}

}  // namespace

std::string LocalAudioFile(std::string_view videoId) {
    return InFolder(videoId, ".mp3");
}

std::string LocalVideoFile(std::string_view videoId) {
    return InFolder(videoId, ".mp4");
}

void Connect(GameResourceMgr* resources) {
    LevelAudio::Current().openVideoSong = [resources](const std::string& videoId, LevelAudio::Ready ready) {
        std::string local = LocalAudioFile(videoId);
        std::error_code ignored;
        if (!local.empty() && std::filesystem::is_regular_file(local, ignored)) {
            // Read and scanned by the worker, not the frame that asks.
            ready(std::make_unique<ClipSampleSource>([local] { return AudioClip::FromFile(local); }));
            return;
        }
        GameResourceMgr* manager = Resources(resources);
        if (!manager) {
            Log::Warning("no resource manager to fetch the sound of the video '{}'", videoId);
            ready(nullptr);
            return;
        }
        manager->GetResourceMp3(Owner::Forever(), videoId, [ready](std::optional<AudioClip> clip) {
            if (!clip) {
                ready(nullptr);
                return;
            }
            auto held = std::make_shared<std::optional<AudioClip>>(std::move(clip));
            ready(std::make_unique<ClipSampleSource>([held] { return std::move(*held); }));
        });
    };
}

}  // namespace Quenvar::Music::VideoSongAudio
