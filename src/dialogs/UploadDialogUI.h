#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/records/LibrarySongData.h"
#include "dialogs/DialogView.h"

namespace Quenvar {
class Button;
class InputField;
}  // namespace Quenvar

namespace Quenvar::Music {

class IUploadDialogCallback;
class MusicEntry;
struct UploadSongModel;

/// The upload dialog's view: the device's songs to choose from, a search field over their titles, and
/// the Make Level button, which reacts only while a song is chosen.
class UploadDialogUI : public DialogView {
public:
    UploadDialogUI(Ref<SceneObject> root, IUploadDialogCallback* callback);

    /// Showing fits the canvas again; hiding empties the search.
    void Show(bool show);
    /// Shows the view with one row per song, in order, and takes the waiting overlay down.
    void SetListSongData(const std::vector<Data::LibrarySongData>& songs);
    /// Shows the view with no rows while the device's songs are looked for, and takes the waiting overlay
    /// down.
    void StartListing();
    /// One more song, in its place in the order of the rows.
    void InsertSong(const Data::LibrarySongData& song);
    /// Every song has come: an empty list now says that none was found.
    void EndListing();
    bool Listing() const { return listing; }
    /// Redraws the row of `model`, if it shows.
    void RefreshData(const std::shared_ptr<UploadSongModel>& model);
    void SetMakeLevelState(bool state);

    MusicEntry* Entry() const { return scrollView.Get(); }
    bool MakeLevelEnabled() const;

private:
    Ref<SceneObject> listView;
    Ref<MusicEntry> scrollView;
    Ref<SceneObject> emptyObj;
    Ref<SceneObject> makeLevelBtn;
    Ref<InputField> searchInput;
    IUploadDialogCallback* callback;
    bool listing = false;

    void ShowEmpty();
};

}  // namespace Quenvar::Music
