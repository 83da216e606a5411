/*
 * Supplies level generation with the sound of a video song: each request fetches the clip by video
 * id and answers with a sample source, or with null when no manager or clip is there.
 */
#include "video/VideoSongAudio.h"

#include "core/app/QGameCore.h"
#include "core/services/GameResourceMgr.h"
#include "engine/Log.h"
#include "gameplay/levelgen/ClipSampleSource.h"
#include "gameplay/levelgen/LevelAudio.h"

namespace Quenvar::Music::VideoSongAudio {
namespace {

GameResourceMgr* Resources(GameResourceMgr* given) {
    if (given) return given;
    if (QGameCore::Exists() && QGameCore::GetInstance().GameObject())
        return &QGameCore::GetInstance().GetResourceMgr();
    return nullptr;
}

}  // namespace

void Connect(GameResourceMgr* resources) {
    LevelAudio::Current().openVideoSong = [resources](const std::string& videoId, LevelAudio::Ready ready) {
        // Looked up at each request, so connecting without a manager works before the game core
        // exists.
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
            // The shared holder keeps the lambda copyable while the clip itself is moved out, so
            // the source can take it once.
            auto held = std::make_shared<std::optional<AudioClip>>(std::move(clip));
            ready(std::make_unique<ClipSampleSource>([held] { return std::move(*held); }));
        });
    };
}

}  // namespace Quenvar::Music::VideoSongAudio
