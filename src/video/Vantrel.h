#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSourceComponent.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoPlayer.h"
#include "video/VideoEntry.h"
#include "video/VideoEvent.h"
#include "video/YoutubeClient.h"

namespace Quenvar::Music {
class GameResourceMgr;
}

namespace Quenvar::Music::Vantrel {

/// The video player of the video tab and the video window: the engine's video player and an audio source
/// on the same object, around our reader of the site's pages. It plays a site video (its best MP4 stream
/// with picture and sound) or local files (a video, and its sound from a separate file), reports progress,
/// pauses and resumes, loops, and lists the site's trending videos and search results.
///
/// A search page that cannot be read brings the maintenance notice, at most once in 10 s of engine time.
/// Main thread only; requests and loads belong to the component.
class Vantrel : public Component {
public:
    using VideosCallback = std::function<void(std::vector<VideoEntry> videos, std::string continuation)>;

    /// Seconds of engine time between two maintenance notices.
    static constexpr double ErrorNoticeGap = 10;
    static constexpr const char* MaintenanceNotice =
        "System maintenance. \n Sorry for the inconvenience. \n Please try again tomorrow.";
    /// How long a thumbnail download may take.
    static constexpr double ThumbnailWait = 1.5;

    Vantrel();

    VideoEvent<const std::string&> YoutubeVideoStarting;
    VideoEvent<> OnVideoPlay;
    VideoEvent<> OnVideoLoad;
    /// True when the video plays.
    VideoEvent<bool> OnVideoPause;
    /// 0 to 1.
    VideoEvent<float> OnVideoPlayProgress;
    VideoEvent<const std::string&> OnErrorShown;
    VideoEvent<> PlayDone;

    Ref<VideoPlayer> videoPlayer;
    Ref<AudioSourceComponent> audioSource;
    YoutubeClient youtubeClient;
    /// True while the video plays, as `Pause` sets it.
    bool paused = false;

    /// The site's trending list, a page at a time; a page that cannot be had ends without a callback, and
    /// with its message to `failed` when that is given.
    void GetTrendingVideos(std::string continuationToken, VideosCallback callback,
                           std::function<void(const std::string& message)> failed = {});
    /// The site's search, a page at a time; an unreadable page brings the maintenance notice instead.
    void SearchVideos(std::string query, std::string continuationToken, VideosCallback callback);

    /// True resumes the video and its sound at the video's time; false pauses both.
    void Pause(bool value);
    bool IsPlaying() const;
    void SetVideoRepeat(bool repeat);

    /// Stops what plays, then plays `videoUrl`: a site video (an id, or an address holding "v=" and one),
    /// or with `playLocal` a local video with its sound from `audioUrl` when that is given.
    void Play(std::string videoUrl, std::string audioUrl, bool playLocal, bool loop);
    /// The local part of `Play`.
    void PlayVideo(std::string videoUrl, std::string audioUrl);
    /// The site part of `Play`; `done` runs once it plays or has failed.
    void PlayVideoAsync(std::string videoUrl, Action done = {});

    /// Prepares the download of the video's sound: chooses its MP4 sound-only stream of the lowest bit rate
    /// and makes `destinationFolder` when it is not empty, fetching no bytes (`audioProgress` is not
    /// used). `finish` gets the folder, "error_video_stream_not_suppoted" when there is no such stream,
    /// or "error_network" on any failure, which also deletes the folder.
    void DownloadVideoAsync(std::filesystem::path destinationFolder, std::string videoID,
                            std::function<void(double)> audioProgress,
                            std::function<void(const std::string&)> finish);
    /// The closed-caption track of `language`, as the site serves it; none when there is none or it fails.
    void DownloadClosedCaptions(std::string videoUrl, std::string language,
                                std::function<void(std::optional<std::string>)> finish);
    /// Saves the video's medium picture at `savePath`, unless a file is there already, then calls `finish`.
    void DownloadThumbnail(std::string videoID, std::filesystem::path savePath, Action finish);

    /// Where local sound files are loaded; the core's resource manager when none is set.
    void UseResources(GameResourceMgr* resources) { resourceMgr = resources; }

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    /// Takes the video player and the audio source of the object, making them when it has none.
    void TakeParts();
    void StartBoth();
    void Failed(const std::string& message);
    void ShowMaintenance();
    GameResourceMgr* Resources() const;

    /// Counts `Play` calls, so that the answer to an older one is dropped.
    std::uint64_t playCount = 0;
    int restartTimer = 0;
    GameResourceMgr* resourceMgr = nullptr;
};

}  // namespace Quenvar::Music::Vantrel
