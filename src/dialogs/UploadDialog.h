#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/LibrarySongData.h"
#include "data/records/LibrarySongDatalist.h"
#include "dialogs/DialogBase.h"
#include "dialogs/IUploadDialogCallback.h"
#include "dialogs/UploadDialogUI.h"
#include "gameplay/levelgen/LevelCreator.h"

namespace Quenvar::Music {

/// Turns a song file of the device into a level. It lists the device's songs that are not in the library
/// yet, lets the player choose and search them, checks the chosen one (length and format), makes its
/// level under the progress dialog and, once made, adds it to the library and hands it to the opener.
class UploadDialog : public DialogBase, public IUploadDialogCallback, public Tracked {
public:
    static constexpr std::string_view Prefab = "Prefabs/Dialogs/UploadDialog/UploadDialog";
    using UploadSuccess = std::function<void(const Data::LibrarySongData& song)>;

    UploadDialog();
    ~UploadDialog() override;

    /// Shows the view and asks the device for its songs, which join the list as they come.
    void ShowUploadDialog(UploadSuccess uploadSuccessCallback);
    void HideDialog() override;
    bool IsShowing() const override;

    void OnUploadSong(const std::shared_ptr<UploadSongModel>& model) override;
    void OnSearchSong(const std::string& text) override;
    void OnMakeLevel() override;

    /// One message of the device's list: a song as JSON, or "null" at its end.
    void OnDeviceSong(const std::string& message);
    /// A song as a listing message describes it; nothing for a message that is no JSON object.
    static std::optional<Data::LibrarySongData> ReadSong(std::string_view message);

    UploadDialogUI* View() const { return dialogUI.get(); }
    const std::vector<Data::LibrarySongData>& Songs() const { return curSong; }
    const std::shared_ptr<UploadSongModel>& Selected() const { return selectedModel; }

private:
    void InitDialog();
    void GetPlayListInDevice();
    void Refuse(std::string titleKey, std::string contentKey, std::string param);
    void StartGenerate(Data::LibrarySongData song);
    /// The progress step: the bar shows the latest value at the next frame.
    void ShowProgress(float progress);
    void OnFailed(const std::string& title);
    void OnSuccess(Data::LibrarySongData song);
    void OnCancel(const std::string& title);

    Owned<UploadDialogUI> dialogUI;
    Data::LibrarySongDatalist listSong;
    std::vector<Data::LibrarySongData> curSong;
    UploadSuccess uploadSuccessCallBack;
    std::optional<LevelCreator> levelCreator;
    std::shared_ptr<UploadSongModel> selectedModel;
    /// The search in lower case: what a song must hold in its title to join the rows as it comes.
    std::string searchText;
    float latestProgress = 0;
    bool progressQueued = false;
};

}  // namespace Quenvar::Music
