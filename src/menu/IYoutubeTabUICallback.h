#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "video/YoutubeTabEvent.h"

namespace Quenvar::Music {

struct YoutubeVideoModel;

/// What the Video tab, its rows and the video-song option dialog ask of the menu screen.
class IYoutubeTabUICallback {
public:
    /// Told the song's loop flag, title and artist once an edit is kept.
    using ChangeSuccess = std::function<void(bool loop, const std::string& title, const std::string& artist)>;

    virtual ~IYoutubeTabUICallback() = default;

    /// A sub-tab was chosen.
    virtual void OnYoutubeTabUIEvent(YoutubeTabEvent evt) = 0;
    virtual void OnWatchYoutubeVideo(const std::shared_ptr<YoutubeVideoModel>& model) = 0;
    virtual void OnMakeLevel(const std::shared_ptr<YoutubeVideoModel>& model) = 0;
    virtual void OnPlayYoutube(const std::shared_ptr<YoutubeVideoModel>& model) = 0;
    /// Takes the song out of the player's list, with its folder.
    virtual void DeleteFromMySong(const std::shared_ptr<YoutubeVideoModel>& model) = 0;
    /// Sets the song's loop flag, and its title and artist where they are not empty.
    virtual void ChangeVideoInfo(const std::shared_ptr<YoutubeVideoModel>& model, bool loop,
                                 const std::string& title, const std::string& artist,
                                 ChangeSuccess changeSuccess) = 0;
    /// Makes the song a favourite or not; `iconOn` and `iconOff` then show which.
    virtual void OnFavorites(const std::shared_ptr<YoutubeVideoModel>& model, Ref<SceneObject> iconOn,
                             Ref<SceneObject> iconOff) = 0;
};

}  // namespace Quenvar::Music
