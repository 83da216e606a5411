#pragma once

#include <memory>
#include <vector>

#include "data/tables/GameSongsConfigData.h"
#include "dialogs/AlbumDialogItemUI.h"
#include "dialogs/DialogView.h"
#include "menu/lists/ListenPreview.h"

namespace Quenvar {
class Label;
class ScrollView;
}  // namespace Quenvar

namespace Quenvar::Music {

class IMusicTabUICallback;
struct AlbumItemModel;

/// The album dialog's view: the album's banner and title, its songs in a scrolling list, each with a
/// preview from two seconds in while the menu's music waits, and the album's price on the purchase
/// button, or play once the album is the player's.
class AlbumDialogUI : public DialogView {
public:
    static constexpr std::string_view ItemPrefab = "Prefabs/Dialogs/AlbumDialog/AlbumSong_Dialog";
    /// An album banner from its package.
    static constexpr int BannerKind = 3;

    AlbumDialogUI(Ref<SceneObject> root, IMusicTabUICallback* action);
    ~AlbumDialogUI() override;

    /// Resets the view (any preview ends), then shows or hides it.
    void Show(bool show);
    /// Forgets the rows and ends the preview, the music back on and the listen buttons free.
    void Reset();
    /// Shows the album of `model` with its songs from the top.
    void SetUpDialog(std::shared_ptr<AlbumItemModel> model);
    /// One row per song added under the list, named "{i}_Song"; with `resetPos` the list goes back to
    /// its top.
    void RefreshSongData(const std::vector<Data::GameSongsConfigData>& songs, bool resetPos);
    /// The listen button of `row`.
    void ListenSong(AlbumDialogItemUI& row);

    const std::vector<std::unique_ptr<AlbumDialogItemUI>>& Rows() const { return musicItemList; }
    const ListenPreview* Preview() const { return audioSource.get(); }
    bool CanPressListen() const { return !audioSource || audioSource->CanPressListen(); }
    const std::shared_ptr<AlbumItemModel>& Model() const { return model; }

private:
    AlbumDialogItemUI& AddRow(const Data::GameSongsConfigData& song, Ref<SceneObject> row);
    void ClearList();
    void ToTop();
    void RedrawRow(const std::shared_ptr<MusicBaseModel>& listenModel);
    void OnPurchase();
    void OnPlay();
    static void ShowBanner(Ref<SceneObject> banner, const std::string& path);

    Ref<SceneObject> bannerImage;
    Ref<SceneObject> listView;
    Ref<ScrollView> scrollView;
    Ref<SceneObject> purchaseButton;
    Ref<SceneObject> playButton;
    Ref<Label> titleText;
    Ref<SceneObject> costGold;
    Ref<SceneObject> costDiamond;
    Ref<SceneObject> costNormal;
    std::shared_ptr<AlbumItemModel> model;
    IMusicTabUICallback* action;
    /// The preview, on the audio source of "Background".
    std::unique_ptr<ListenPreview> audioSource;
    std::vector<std::unique_ptr<AlbumDialogItemUI>> musicItemList;
};

}  // namespace Quenvar::Music
