#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar {
class UiImage;
class VideoPlayer;
}  // namespace Quenvar

namespace Quenvar::Music::Vantrel {
class Vantrel;
}

namespace Quenvar::Music {

/// The video of a video-site song's run: played in place of the song's sound, its picture shown in the
/// display's "VideoView" when the display has one. A site address plays the site's best MP4 stream with
/// sound; a local path plays the file. Main thread only.
class GamePlayVideo : public Tracked {
public:
    /// `view` shows the picture; without one the video is only heard.
    explicit GamePlayVideo(Ref<UiImage> view);
    GamePlayVideo(const GamePlayVideo&) = delete;
    ~GamePlayVideo() override;

    /// Opens the video; `prepareFinish` gets its length in seconds once it can play, and `failed` a
    /// message when it cannot.
    void SetVideoUrl(std::string_view url, std::function<void(float length)> prepareFinish,
                     std::function<void(const std::string& message)> failed);
    /// Plays from where it stands. Video-site songs play at their own speed only.
    void Play();
    /// Pauses, or resumes from `seconds`.
    void Pause(bool pause, double seconds);

    /// Seconds of the video heard now, or -1 while it does not play.
    double HeardTime() const;
    Ref<VideoPlayer> Player() const { return player; }

private:
    void Open(const std::string& address);

    Ref<SceneObject> object;
    Ref<VideoPlayer> player;
    Ref<Vantrel::Vantrel> vantrel;
    Ref<UiImage> view;
    std::function<void(float)> prepared;
    std::function<void(const std::string&)> failed;
};

}  // namespace Quenvar::Music
