#pragma once

#include <functional>
#include <memory>

#include "data/records/YoutubeSongData.h"
#include "menu/lists/MusicBaseModel.h"
#include "video/YoutubeTabEvent.h"

namespace Quenvar::Music {

class IYoutubeTabUICallback;

/// A video-site song in one of the Video tab's lists.
struct YoutubeVideoModel : MusicBaseModel {
    using MakeLevelSuccess = std::function<void(const std::shared_ptr<YoutubeVideoModel>& model)>;

    YoutubeVideoModel(Data::YoutubeSongData videoData, IYoutubeTabUICallback* callback,
                      MakeLevelSuccess makeLevelSuccessCallback, bool makedLevel, YoutubeTabEvent tab)
        : MusicBaseModel(typeid(YoutubeVideoModel)),
          videoData(std::move(videoData)),
          callback(callback),
          makeLevelSuccessCallback(std::move(makeLevelSuccessCallback)),
          makedLevel(makedLevel),
          tab(tab) {}

    Data::YoutubeSongData videoData;
    IYoutubeTabUICallback* callback;
    MakeLevelSuccess makeLevelSuccessCallback;
    /// A level exists for the song.
    bool makedLevel;
    /// The sub-tab whose list holds the row.
    YoutubeTabEvent tab;
};

}  // namespace Quenvar::Music
