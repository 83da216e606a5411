#pragma once

#include "data/tables/GameAlbumsConfigData.h"
#include "engine/scene/Ref.h"
#include "menu/lists/AlbumBaseModel.h"

namespace Quenvar::Music {

class IMusicTabUICallback;

/// An album of built-in songs in the album tree, and what the album dialog shows.
struct AlbumItemModel : AlbumBaseModel {
    AlbumItemModel(Data::GameAlbumsConfigData albumData, IMusicTabUICallback* callback, bool purchased,
                   Action stopMusicCallback)
        : AlbumBaseModel(typeid(AlbumItemModel), 0),
          albumData(std::move(albumData)),
          callback(callback),
          stopMusicCallback(std::move(stopMusicCallback)),
          purchased(purchased) {}

    bool IsAlbumItem() const override { return true; }

    Data::GameAlbumsConfigData albumData;
    IMusicTabUICallback* callback;
    /// Ends any preview before the row acts: folding or opening the album dialog.
    Action stopMusicCallback;
    bool purchased;
};

}  // namespace Quenvar::Music
