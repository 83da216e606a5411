#pragma once

#include <memory>
#include <string>

namespace Quenvar::Music {

struct UploadSongModel;

/// What the upload dialog's view and its rows ask of the dialog.
class IUploadDialogCallback {
public:
    virtual ~IUploadDialogCallback() = default;

    /// A row was tapped: it becomes the one chosen.
    virtual void OnUploadSong(const std::shared_ptr<UploadSongModel>& model) = 0;
    /// Lists the received songs whose title contains `text`, ignoring case; an empty text lists all.
    virtual void OnSearchSong(const std::string& text) = 0;
    /// Makes a level from the chosen song.
    virtual void OnMakeLevel() = 0;
};

}  // namespace Quenvar::Music
