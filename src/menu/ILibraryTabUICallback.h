#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Quenvar::Music {

struct LibrarySongModel;

/// What the Library tab, its rows and the song option dialog ask of the menu screen: starting, searching,
/// editing and removing device songs.
class ILibraryTabUICallback {
public:
    /// Told the song's loop flag, title and artist once an edit is kept.
    using ChangeSuccess = std::function<void(bool loop, const std::string& title, const std::string& artist)>;

    virtual ~ILibraryTabUICallback() = default;

    virtual void OnPlaySong(const std::shared_ptr<LibrarySongModel>& model) = 0;
    /// Shows the device songs whose title contains `searchStr`, ignoring case; an empty text shows all.
    virtual void OnSearchSong(const std::string& searchStr) = 0;
    /// Sets the song's loop flag, and its title and artist where they are not empty, and saves it.
    virtual void ChangeMusicInfo(const std::shared_ptr<LibrarySongModel>& model, bool loop,
                                 const std::string& title, const std::string& artist,
                                 ChangeSuccess changeSuccess) = 0;
    /// Takes the song out of the library; its files stay on the device.
    virtual void DeleteFromLibrary(const std::shared_ptr<LibrarySongModel>& model) = 0;
};

}  // namespace Quenvar::Music
