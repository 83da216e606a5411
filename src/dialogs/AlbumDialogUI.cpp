/*
 * Shows an album, previews its songs and passes purchase or play on to the Music tab's callback.
 * SetUpDialog is the entry: it shows the view, which resets it first, then takes the new model,
 * destroys the old row objects and adds a row for each song. A tap on a row goes to ListenSong,
 * which drives the one preview that the rows share. The row wrappers in musicItemList are kept
 * apart from the scene objects under listView: Reset drops the wrappers, ClearList destroys the
 * objects.
 */
#include "dialogs/AlbumDialogUI.h"

#include <fmt/format.h>

#include "core/app/QGameCore.h"
#include "core/services/GameResourceMgr.h"
#include "core/services/ProjectSystem.h"
#include "data/StaticData.h"
#include "data/tables/GameSongsConfigDataMap.h"
#include "data/tables/LocalDataManager.h"
#include "dialogs/GameDialogMgr.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiImage.h"
#include "menu/IMusicTabUICallback.h"
#include "menu/lists/AlbumItemModel.h"
#include "menu/lists/AlbumSongModel.h"

namespace Quenvar::Music {
namespace {

/// "peer_gynt.png" → "peer_gynt_banner.png": the banner beside the cover in the album's package.
std::string BannerName(std::string name) {
    // The replacement is 11 characters long and itself ends in ".png", so the search resumes just
    // past it; resuming at the same place would find that ending again and never finish.
    for (auto at = name.find(".png"); at != std::string::npos; at = name.find(".png", at + 11))
        name.replace(at, 4, "_banner.png");
    return name;
}

// Without a player the answer is false, so the dialog offers the purchase button rather than play.
bool Owns(int albumID) {
    const auto& player = Data::StaticData::Current().userData;
    if (!player) return false;
    const auto& owned = player->albumsOwner;
    return std::find(owned.begin(), owned.end(), albumID) != owned.end();
}

}  // namespace

AlbumDialogUI::AlbumDialogUI(Ref<SceneObject> root, IMusicTabUICallback* callback)
    : DialogView(root), action(callback) {
    bannerImage = FindObject("Banner");
    scrollView = Find<ScrollView>("Scroll View");
    listView = scrollView ? QGCommonFunc::GetGameObjectByName(scrollView->ObjectRef(), "Content") : nullptr;
    purchaseButton = FindObject("PurchaseButton");
    playButton = FindObject("PlayButton");
    titleText = Find<Label>("TitleText");
    costGold = FindObject("GoldIcon");
    costDiamond = FindObject("DiamondIcon");
    costNormal = FindObject("NormalCost");
    audioSource = std::make_unique<ListenPreview>(FindObject("Background"));
    OnClick("CloseButton", [this] { Show(false); });
    OnClick("PurchaseButton", [this] { OnPurchase(); });
    OnClick("PlayButton", [this] { OnPlay(); });
}

AlbumDialogUI::~AlbumDialogUI() {
    if (audioSource) audioSource->Stop();
}

// Resets on showing as well as on hiding, so the rows are gone after either call and must be added
// again after Show(true).
void AlbumDialogUI::Show(bool show) {
    Reset();
    DialogView::Show(show);
}

void AlbumDialogUI::Reset() {
    // The preview is stopped before the rows go, while their models can still be set back and
    // their buttons redrawn.
    if (audioSource) audioSource->Stop();
    for (const auto& row : musicItemList) {
        row->ListenModel()->StopListening();
        row->ShowListenState();
    }
    musicItemList.clear();
}

void AlbumDialogUI::OnPurchase() {
    // Holds its own share of the model, so the album stays valid through the callback even if the
    // dialog is given another one meanwhile. Hiding comes first, which ends the preview before the
    // tab acts.
    std::shared_ptr<AlbumItemModel> album = model;
    Show(false);
    if (album && action) action->PurchaseAlbum(album->albumData.id);
}

void AlbumDialogUI::OnPlay() {
    std::shared_ptr<AlbumItemModel> album = model;
    Show(false);
    if (album && action) action->OnPlayAlbum(album->albumData.id);
}

void AlbumDialogUI::ClearList() {
    if (!listView) return;
    // The children are gathered before any is destroyed, so that destroying one cannot disturb the
    // list being walked.
    std::vector<Ref<SceneObject>> children;
    for (SceneObject* child : listView->Children()) children.emplace_back(child);
    for (const Ref<SceneObject>& child : children)
        if (child) child->Destroy();
}

void AlbumDialogUI::ToTop() {
    if (listView) {
        // Only the height returns to 0; the list keeps its x and z.
        Vec3 at = listView->LocalPosition();
        listView->SetLocalPosition({at.x, 0, at.z});
    }
    // Without this, a scroll still in motion could carry the list away from the top again.
    if (scrollView) scrollView->StopMovement();
}

// Rows are held by pointer, so the returned reference stays valid while the vector grows, until
// Reset clears it.
AlbumDialogItemUI& AlbumDialogUI::AddRow(const Data::GameSongsConfigData& song, Ref<SceneObject> row) {
    musicItemList.push_back(std::make_unique<AlbumDialogItemUI>(
        row, song, Guard(this, [this](AlbumDialogItemUI& tapped) { ListenSong(tapped); })));
    return *musicItemList.back();
}

void AlbumDialogUI::SetUpDialog(std::shared_ptr<AlbumItemModel> shown) {
    // Must come before any row is added, since its Reset empties musicItemList. It also ends a
    // preview left from the album shown before.
    Show(true);
    model = std::move(shown);
    // The menu screen that answers is made anew on each entry to the menu; the view outlives it.
    if (model) action = model->callback;
    ClearList();
    ToTop();
    if (!model) return;
    const Data::GameAlbumsConfigData& album = model->albumData;
    if (titleText) titleText->SetText("Album " + album.albumName);

    const auto* songs = Data::LocalDataManager::GetLocalDataMap<Data::GameSongsConfigDataMap>();
    // A missing song table gives an empty list, and the title, price and banner are still filled
    // in.
    std::vector<Data::GameSongsConfigData> list = songs ? songs->GetSongsOnAlbum(album.id) : decltype(list){};
    for (std::size_t i = 0; i < list.size() && listView; ++i) {
        auto row = Templates::Instantiate(ItemPrefab, listView);
        row->SetName(fmt::format("{}_Song", i));
        AddRow(list[i], row);
    }

    // A player who owns the album plays it; buying it again would charge twice for the same songs.
    bool owned = Owns(album.id);
    SetShown(purchaseButton, !owned);
    SetShown(playButton, owned);
    SetShown(costGold, album.costType == Data::CostType::CostType_Gold);
    SetShown(costDiamond, album.costType == Data::CostType::CostType_Diamon);
    if (auto label = costNormal ? costNormal->Get<Label>() : Ref<Label>())
        label->SetText(fmt::format("{}", album.costValue));
    ShowBanner(bannerImage,
               fmt::format("{}{}", ProjectSystem::imagesAlbumPrefix, BannerName(album.albumBanner)));
}

void AlbumDialogUI::ShowBanner(Ref<SceneObject> banner, const std::string& path) {
    auto image = banner ? banner->Get<UiImage>() : Ref<UiImage>();
    if (!image || !QGameCore::Exists()) return;
    QGameCore::GetInstance().GetResourceMgr().GetSongAvatarByPath(path, BannerKind,
                                                                  [image](std::optional<Sprite> picture) {
                                                                      // The picture arrives through a callback, by which
                                                                      // time the image may be gone; a missing picture
                                                                      // leaves the present sprite in place.
                                                                      if (image && picture && *picture)
                                                                          image->SetSprite(*picture);
                                                                  });
}

// Adds to the rows already there and clears nothing, while its numbering starts again at "0_Song"
// on each call.
void AlbumDialogUI::RefreshSongData(const std::vector<Data::GameSongsConfigData>& songs, bool resetPos) {
    for (std::size_t i = 0; i < songs.size() && listView; ++i) {
        // The copy itself: a search by name would find an earlier row of the same name first.
        Ref<SceneObject> row = Templates::Instantiate(ItemPrefab, listView);
        row->SetName(fmt::format("{}_Song", i));
        row->SetActive(true);
        AddRow(songs[i], row);
    }
    if (resetPos) ToTop();
}

// Rows are matched by the identity of their model, so a late change for a row already dropped
// finds no match and draws nothing.
void AlbumDialogUI::RedrawRow(const std::shared_ptr<MusicBaseModel>& listenModel) {
    for (const auto& row : musicItemList)
        if (row->ListenModel() == listenModel) row->ShowListenState();
}

void AlbumDialogUI::ListenSong(AlbumDialogItemUI& row) {
    if (!audioSource) return;
    // The id and the model are copied out of the row, because the functions below may run after
    // Reset has destroyed it.
    int songID = row.BoxData().id;
    std::shared_ptr<AlbumSongModel> tapped = row.ListenModel();
    audioSource->OnListen(
        tapped,
        [songID](Owner owner, std::function<void(float)> progress,
                 std::function<void(std::optional<AudioClip>)> done) {
            // Reports an empty clip, so the preview gets an answer instead of waiting for one.
            if (!QGameCore::Exists()) return done(std::nullopt);
            // Takes its own copy of done here, before done is moved into the request below; the
            // failure path needs it after that move.
            auto failed = [done] {
                // The preview lets go of the row and brings the music back at once; without a connection
                // the player is also told why the song did not come.
                done(std::nullopt);
                QGameCore::GetInstance().HasInternet([](bool connected) {
                    if (!connected)
                        GameDialogMgr::GetInstance().OpenCongratulationDialog("error", "error_network", {},
                                                                              {}, true, "OK");
                });
            };
            QGameCore::GetInstance().GetResourceMgr().GetResourceByPath<AudioClip>(
                owner, fmt::format("{}{}", ProjectSystem::levelsPrefix, songID), std::move(progress),
                std::move(done), std::move(failed), true);
        },
        Guard(this, [this](const std::shared_ptr<MusicBaseModel>& changed) { RedrawRow(changed); }),
        Guard(this, [this, tapped] {
            // Sets the other rows back and redraws them, so that only the tapped song can appear
            // to be playing or loading.
            for (const auto& other : musicItemList) {
                if (other->ListenModel() == tapped) continue;
                other->ListenModel()->StopListening();
                other->ShowListenState();
            }
        }));
    // Draws the state OnListen has left in the model at once, without waiting for the change
    // callback.
    row.ShowListenState();
}

}  // namespace Quenvar::Music
