#include "menu/lists/AlbumItemViewHolder.h"

#include <fmt/format.h>

#include "core/app/QGameCore.h"
#include "core/services/GameResourceMgr.h"
#include "core/services/ProjectSystem.h"
#include "data/server/AssetsUpdater.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "menu/IMusicTabUICallback.h"
#include "menu/MenuLinks.h"

namespace Quenvar::Music {
namespace {

/// The menu's sprites are drawn at two pixels a unit.
constexpr float SpritePixelsPerUnit = 200;

std::string AlbumImagePath(const Data::GameAlbumsConfigData& album) {
    return fmt::format("{}{}", ProjectSystem::imagesAlbumPrefix, album.albumImage);
}

}  // namespace

void AlbumItemViewHolder::CollectViews() {
    AlbumBaseViewHolder::CollectViews();
    parentObj = RootRef();
    purchaseButton = Find("PurchaseButton");
    iconCurrencyGold = purchaseButton ? purchaseButton->Find("IconGold") : nullptr;
    iconCurrencyDiamond = purchaseButton ? purchaseButton->Find("IconDiamond") : nullptr;
    playButton = Find("PlayButton");
    albumName = Find("AlbumName");
    albumAuthor = Find("AlbumArt");
    albumImage = Find("AlbumIcon");
    arrow = Find("Arrow");
    MenuLinks::AddButtonMsg(purchaseButton, Guard(this, [this] { OnPurchase(); }));
    MenuLinks::AddButtonMsg(playButton, Guard(this, [this] { OnPlay(); }));
}

void AlbumItemViewHolder::StopMusic() const {
    if (albumItemModel && albumItemModel->stopMusicCallback) albumItemModel->stopMusicCallback();
}

void AlbumItemViewHolder::OnPurchase() {
    if (!albumItemModel) return;
    // The dialog first: the stop action may end a preview whose row the dialog replaces.
    MenuLinks::OpenAlbumDialog(albumItemModel);
    StopMusic();
}

void AlbumItemViewHolder::OnPlay() {
    if (!albumItemModel) return;
    StopMusic();
    if (albumItemModel->callback) albumItemModel->callback->OnPlayAlbum(albumItemModel->albumData.id);
}

void AlbumItemViewHolder::SetOnToggleFoldoutListener(ToggleFoldout listener) {
    toggleFoldout = std::move(listener);
    // The whole row folds; its own buttons sit over it and take their taps first.
    if (!Root().Get<Button>()) {
        if (!Root().Get<Graphic>()) Root().Add<UiImage>()->SetColor(Color{1, 1, 1, 0});
        Root().Add<Button>();
    }
    MenuLinks::AddButtonMsg(RootRef(), Guard(this, [this] {
                                StopMusic();
                                if (auto listener = toggleFoldout) listener(*this);
                            }));
}

void AlbumItemViewHolder::UpdateView(const std::shared_ptr<MusicBaseModel>& model, bool updateAll) {
    auto album = ModelAs<AlbumItemModel>(model);
    if (!album) return;
    bool sameAlbum = albumItemModel == album;
    if (albumItemModel && !sameAlbum && QGameCore::Exists())
        // The cover of the album shown before must not land on this row when it comes.
        if (auto updater = QGameCore::GetInstance().GetUpdater())
            updater->RemoveDownloadAvatarCallback(AlbumImagePath(albumItemModel->albumData));
    albumItemModel = album;
    const Data::GameAlbumsConfigData& data = album->albumData;

    SetActive(purchaseButton, !album->purchased);
    SetActive(playButton, album->purchased);
    if (!album->purchased) {
        SetActive(iconCurrencyGold, data.costType == Data::CostType::CostType_Gold);
        SetActive(iconCurrencyDiamond, data.costType == Data::CostType::CostType_Diamon);
        if (purchaseButton) {
            SetActive(purchaseButton->Find("MoneyCost"), false);
            if (auto cost = purchaseButton->Find("NormalCost")) {
                cost->SetActive(true);
                if (auto label = cost->Get<Label>()) label->SetText(fmt::format("{}", data.costValue));
            }
        }
    }
    if (arrow && (!sameAlbum || shownExpanded != album->Expanded)) {
        // The arrow turns as its own album folds, and is simply set for an album the row takes on.
        float turned = album->Expanded ? -90.0f : 0.0f;
        Tweens::KillAll(*arrow);
        if (sameAlbum)
            Tweens::Rotate(arrow, turned, ArrowSeconds).SetEase(Ease::OutQuad);
        else
            arrow->SetLocalRotation(turned);
        shownExpanded = album->Expanded;
    }
    if (!updateAll) return;
    MenuLinks::SetScrollText(albumName, data.albumName);
    MenuLinks::SetScrollText(albumAuthor, data.singer);
    if (auto icon = albumImage ? albumImage->Get<UiImage>() : Ref<UiImage>()) {
        // The placeholder first: a reused row must not keep the cover of the album it showed before.
        icon->SetSprite(Sprites::Load(AlbumAvatar, SpritePixelsPerUnit));
        if (QGameCore::Exists() && !data.albumImage.empty())
            QGameCore::GetInstance().GetResourceMgr().GetSongAvatarByPath(
                AlbumImagePath(data), AlbumCoverKind, WhileBound([icon](std::optional<Sprite> cover) {
                    if (icon && cover && *cover) icon->SetSprite(*cover);
                }));
    }
}

}  // namespace Quenvar::Music
