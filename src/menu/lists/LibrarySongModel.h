#pragma once

#include <functional>
#include <memory>

#include "data/records/LibrarySongData.h"
#include "menu/lists/ListenStatus.h"
#include "menu/lists/MusicBaseModel.h"

namespace Quenvar::Music {

class ILibraryTabUICallback;

/// A device song of the Library tab.
struct LibrarySongModel : MusicBaseModel, ListenState {
    using RefreshListenStatus = std::function<void(int songID)>;
    using RefreshLibraryTab = std::function<void(const std::shared_ptr<LibrarySongModel>& model, int action)>;
    using OnListen = std::function<void(const std::shared_ptr<LibrarySongModel>& model)>;

    LibrarySongModel(Data::LibrarySongData songData, ILibraryTabUICallback* callback,
                     RefreshListenStatus refreshListenStatus, RefreshLibraryTab refreshLibraryTab,
                     OnListen onListen)
        : MusicBaseModel(typeid(LibrarySongModel)),
          songData(std::move(songData)),
          callback(callback),
          refreshListenStatus(std::move(refreshListenStatus)),
          refreshLibraryTab(std::move(refreshLibraryTab)),
          listenCallback(std::move(onListen)) {}

    Data::LibrarySongData songData;
    ILibraryTabUICallback* callback;
    RefreshListenStatus refreshListenStatus;
    /// Removes the row from its tab (the action -1) once the song has left the library.
    RefreshLibraryTab refreshLibraryTab;
    OnListen listenCallback;
    /// Seconds of the song played by the preview.
    int listenTime = 0;
};

}  // namespace Quenvar::Music
