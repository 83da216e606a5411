#pragma once

#include <memory>
#include <vector>

#include "data/records/LibrarySongData.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "menu/lists/LibrarySongModel.h"

namespace Quenvar {
class InputField;
}  // namespace Quenvar

namespace Quenvar::Music {

class ILibraryTabUICallback;
class ListenPreview;
class MusicEntry;

/// The Library tab: the player's own songs that became levels, newest first. The player searches them by
/// title, previews one at a time (from two seconds in, with its running time, again from the start when
/// its repeat is on), starts one, opens its option popup, and adds new ones through the upload dialog.
/// The menu screen fills the tab and answers its calls.
class LibraryTabUI : public Tracked {
public:
    /// Seconds from the upload button to asking for the music folder, while the waiting overlay shows.
    static constexpr float UploadDelaySeconds = 1.0f;

    LibraryTabUI(Ref<SceneObject> rootObj, ILibraryTabUICallback* callback);
    LibraryTabUI(const LibraryTabUI&) = delete;
    ~LibraryTabUI() override;

    /// The songs of the library, sorted newest first; a record without a title takes its earlier fields.
    void InitLibrary(std::vector<Data::LibrarySongData> songs);
    /// The search's result in place of the rows; a running preview stops.
    void OnSearchSong(std::vector<Data::LibrarySongData> songs);
    /// A negative `action` puts the row first; otherwise it removes the row at `action`.
    void AddOrRemoveLibraryData(const std::shared_ptr<LibrarySongModel>& model, int action);
    void RefreshLibraryData(const std::shared_ptr<LibrarySongModel>& model);
    /// Every row of another song back to silent.
    void RefreshListenStatus(int songID);
    /// Silent, every row stopped, the search emptied and the list at its top, as the page is turned to.
    void ResetLibraryTab();
    void Show(bool show);
    void Destroy();
    void ClearString();
    /// The listen button of a row: the preview of its song, or its end.
    void OnListenSong(const std::shared_ptr<LibrarySongModel>& model);
    /// The upload button, once the music folder may be read.
    void OnUploadClick();
    /// A song that just became a level, first in the list.
    void UploadSuccessCallback(const Data::LibrarySongData& data);

    MusicEntry* Entry() const { return scrollView.Get(); }
    ListenPreview* Preview() const { return audioSource.get(); }
    Ref<SceneObject> Root() const { return rootObj; }

private:
    std::shared_ptr<LibrarySongModel> MakeModel(Data::LibrarySongData song);
    void SetModels(std::vector<Data::LibrarySongData> songs);
    void ShowEmpty();
    void Listen(const std::shared_ptr<LibrarySongModel>& model);
    void Tick(const std::shared_ptr<LibrarySongModel>& model);
    void StopPreview();

    Ref<SceneObject> rootObj;
    Ref<SceneObject> listView;
    Ref<MusicEntry> scrollView;
    Ref<InputField> searchField;
    ILibraryTabUICallback* callback;
    Ref<SceneObject> emptyObj;
    Ref<SceneObject> clearBtn;
    Ref<SceneObject> searchBtn;
    Ref<SceneObject> infoBtn;
    /// The panel that the info button opens, kept under the interface root.
    Ref<SceneObject> infoPanel;
    std::unique_ptr<ListenPreview> audioSource;
    /// The upload step's one-second timer, -1 when none.
    int uploadTimerID = -1;
};

}  // namespace Quenvar::Music
