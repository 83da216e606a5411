#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "data/records/YoutubeSongData.h"
#include "engine/scene/Ref.h"
#include "gameplay/levelgen/LevelCreatorYoutube.h"
#include "video/Vantrel.h"

namespace Quenvar {
class Conversion;
}

namespace Quenvar::Music {

/// Makes the level of a video song, in three steps: the video's sound is downloaded into the song's own
/// folder, turned into the MP3 that the song is played with, and analysed into its level. The song then
/// joins the player's own list with its level and files. One song at a time: a new one cancels the one
/// before, which then calls nothing back.
class VideoSongMaker : public Tracked {
public:
    struct Callbacks {
        /// 0 to 1 over the three steps.
        std::function<void(float progress)> progress;
        /// The song as kept in the player's list, with its level, sound and video paths.
        std::function<void(const Data::YoutubeSongData& song)> done;
        /// A text key for the player: "error_network", or "error_video_stream_not_suppoted".
        std::function<void(const std::string& key)> failed;
    };

    /// How much of the progress each step takes: the download, the conversion, the analysis.
    static constexpr float DownloadShare = 0.5f;
    static constexpr float ConvertShare = 0.2f;
    /// The onset detector's settings, as for device songs.
    static constexpr float ThresholdMultiplier = 2.0f;
    static constexpr std::int32_t ThresholdWindowSize = 25;

    static VideoSongMaker& GetInstance();

    VideoSongMaker();
    ~VideoSongMaker() override;

    void MakeLevel(Data::YoutubeSongData song, Callbacks callbacks);
    void Cancel();
    /// A song is being made.
    bool Busy() const { return busy; }

private:
    /// The download's outcome: the folder, or a key.
    void Downloaded(std::uint64_t job, const std::string& outcome);
    /// The converted sound is in place.
    void Converted(std::uint64_t job, bool ok, const std::string& error);
    void Fail(std::uint64_t job, const std::string& key);
    Ref<Vantrel::Vantrel> Downloader();

    std::uint64_t job = 0;
    bool busy = false;
    Data::YoutubeSongData song;
    Callbacks callbacks;
    std::filesystem::path folder;
    Ref<Vantrel::Vantrel> vantrel;
    std::unique_ptr<Conversion> conversion;
    LevelCreatorYoutube creator;
};

}  // namespace Quenvar::Music
