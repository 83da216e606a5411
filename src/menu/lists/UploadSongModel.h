#pragma once

#include "data/records/LibrarySongData.h"
#include "menu/lists/MusicBaseModel.h"

namespace Quenvar::Music {

class IUploadDialogCallback;

/// A device song offered by the dialog that makes a level from it.
struct UploadSongModel : MusicBaseModel {
    UploadSongModel(Data::LibrarySongData songData, IUploadDialogCallback* callback)
        : MusicBaseModel(typeid(UploadSongModel)), songData(std::move(songData)), callback(callback) {}

    Data::LibrarySongData songData;
    /// The song chosen to become a level.
    bool selected = false;
    IUploadDialogCallback* callback;
};

}  // namespace Quenvar::Music
