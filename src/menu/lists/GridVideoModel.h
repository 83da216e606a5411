#pragma once

#include <functional>
#include <memory>

#include "data/records/YoutubeSongData.h"
#include "menu/lists/MusicBaseModel.h"

namespace Quenvar::Music {

/// A video-site song as a tile of the video grid. The grid's tiles draw `YoutubeVideoModel`s; this one is
/// for grids that keep only the record.
struct GridVideoModel : MusicBaseModel {
    using MakeLevelSuccess = std::function<void(const std::shared_ptr<GridVideoModel>& model)>;

    GridVideoModel(Data::YoutubeSongData videoData, MakeLevelSuccess makeLevelSuccessCallback)
        : MusicBaseModel(typeid(GridVideoModel)),
          videoData(std::move(videoData)),
          makeLevelSuccessCallback(std::move(makeLevelSuccessCallback)) {}

    Data::YoutubeSongData videoData;
    MakeLevelSuccess makeLevelSuccessCallback;
};

}  // namespace Quenvar::Music
