/*
 * Draws a video song into a list row and routes the row's buttons to the model's callback or to a
 * dialog. CollectViews finds the parts and hooks the buttons once; UpdateView then swaps in the
 * model that those handlers read when tapped. State marks are redrawn on every update with a
 * fitting model, while texts, sizes and the thumbnail wait for a full one. A song without a level
 * goes through a question that offers to make the level or watch the video.
 */
#include "menu/lists/YoutubeVideoViewHolder.h"

#include <fmt/format.h>

#include "core/app/QGameCore.h"
#include "core/services/Constant.h"
#include "core/services/GameResourceMgr.h"
#include "core/widgets/TextExtension.h"
#include "dialogs/DialogType.h"
#include "dialogs/GameDialogMgr.h"
#include "engine/Engine.h"
#include "engine/host/Host.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "menu/IYoutubeTabUICallback.h"
#include "menu/MenuLinks.h"

namespace Quenvar::Music {
namespace {

/// The question of a song without a level: its title, text and buttons, as text keys.
constexpr std::string_view MakeLevelTitle = "Make Level";
constexpr std::string_view MakeLevelQuestion = "Play Video or Make Level";
// The button that makes the level has no key of its own: it reuses the title's.
constexpr std::string_view PlayVideoButton = "Play Video";

// Prefers a label on the object itself and falls back to one among its children, so a template may
// name either the text or a parent of it. Null when neither exists.
Ref<Label> LabelOf(const Ref<SceneObject>& object) {
    if (!object) return {};
    auto label = object->Get<Label>();
    return label ? label : object->GetInChildren<Label>(true);
}

void SetText(const Ref<SceneObject>& object, std::string_view text) {
    if (auto label = LabelOf(object)) label->SetText(text);
}

/// "m:ss", or "mm:ss" with both parts two digits.
std::string Duration(std::int32_t milliseconds, bool twoDigitMinutes) {
    // Minutes are not split into hours. 125000 gives 2 minutes and 125 - 120 = 5 seconds, so
    // "2:05" or "02:05"; 3725000 gives "62:05".
    int minutes = milliseconds / 60000;
    int seconds = milliseconds / 1000 - minutes * 60;
    return twoDigitMinutes ? fmt::format("{:02}:{:02}", minutes, seconds)
                           : fmt::format("{}:{:02}", minutes, seconds);
}

}  // namespace

void YoutubeVideoViewHolder::CollectViews() {
    MusicBaseViewHolder::CollectViews();
    titleText = Find("MusicNameText");
    artistText = Find("MusicArtistText");
    listenTimeText = Find("ListenTime");
    totalTimeText = Find("TotalTime");
    thumbnailImg = Find("Icon");
    timeText = Find("TimeText");
    viewCountText = Find("ViewCountText");
    makeLevelBtn = Find("MakeLevelBtn");
    playBtn = Find("PlayBtn");
    optionalBtn = Find("AdditionalButton");
    hotButton = Find("HotButton");
    newButton = Find("NewButton");
    hartButton = Find("HardButton");
    hartNewButton = Find("HardNewButton");
    favouriteButton = Find("FavouriteButton");
    // The two icons are separate children, and UpdateView shows exactly one of them where both
    // exist.
    iconOn = favouriteButton ? favouriteButton->Find("Icon_on") : nullptr;
    iconOff = favouriteButton ? favouriteButton->Find("Icon_off") : nullptr;
    SetActive(playBtn, false);

    // The handlers below capture the holder and not a model, so they need no new hooking when the
    // row is reused for another song. Each one tests the model first, as a row may hold none.
    MenuLinks::AddButtonMsg(Find("WatchButton"), Guard(this, [this] { OnWatch(); }));
    MenuLinks::AddButtonMsg(makeLevelBtn, Guard(this, [this] {
                                if (youtubeVideoModel && youtubeVideoModel->callback)
                                    youtubeVideoModel->callback->OnMakeLevel(youtubeVideoModel);
                            }));
    MenuLinks::AddButtonMsg(playBtn, Guard(this, [this] {
                                if (youtubeVideoModel && youtubeVideoModel->callback)
                                    youtubeVideoModel->callback->OnPlayYoutube(youtubeVideoModel);
                            }));
    MenuLinks::AddButtonMsg(optionalBtn, Guard(this, [this] { ShowOptionPanel(); }));
    MenuLinks::AddButtonMsg(Find("btnOptions"), Guard(this, [this] { OnClickPlayorMake(); }));
    MenuLinks::AddButtonMsg(favouriteButton, Guard(this, [this] {
                                if (youtubeVideoModel && youtubeVideoModel->callback)
                                    youtubeVideoModel->callback->OnFavorites(youtubeVideoModel, iconOn,
                                                                             iconOff);
                            }));
}

// Plays at once when the song has a level or its `s` flag is set; otherwise it hands over to the
// question. The options button calls OnClickPlayorMake directly, so there `s` alone does not skip
// the question.
void YoutubeVideoViewHolder::OnWatch() {
    if (!youtubeVideoModel || !youtubeVideoModel->callback) return;
    if (youtubeVideoModel->makedLevel || youtubeVideoModel->videoData.s)
        youtubeVideoModel->callback->OnPlayYoutube(youtubeVideoModel);
    else
        OnClickPlayorMake();
}

void YoutubeVideoViewHolder::OnClickPlayorMake() {
    if (!youtubeVideoModel || !youtubeVideoModel->callback) return;
    if (youtubeVideoModel->makedLevel) {
        youtubeVideoModel->callback->OnPlayYoutube(youtubeVideoModel);
        return;
    }
    // The dialog's answer comes later, when the row may already show another song. These copies
    // keep the answer on the song that was asked about and keep its model alive until then.
    std::shared_ptr<YoutubeVideoModel> model = youtubeVideoModel;
    IYoutubeTabUICallback* callback = model->callback;
    // The right button makes the level, the left one watches the video; the back key does neither.
    GameDialogMgr::GetInstance().OpenConfirmDialog(
        std::string(MakeLevelTitle), std::string(MakeLevelQuestion), {}, std::string(PlayVideoButton),
        std::string(MakeLevelTitle), [callback, model] { callback->OnMakeLevel(model); },
        [callback, model] { callback->OnWatchYoutubeVideo(model); }, false);
}

// Does nothing for a song with `s` set, which matches UpdateView hiding the options button for
// such songs.
void YoutubeVideoViewHolder::ShowOptionPanel() {
    if (!youtubeVideoModel || youtubeVideoModel->videoData.s || !optionalBtn) return;
    // Downwards from a row in the upper half of the screen, upwards from one in the lower half.
    int halfHeight = Engine::CurrentHost().PixelSize().height / 2;
    // On a screen 1920 pixels high the half is 960, so a row at y 1200 passes true and one at 700
    // passes false. A row exactly at the middle counts as the lower half.
    bool showTop = Root().WorldPosition().y > float(halfHeight);
    GameDialogMgr::GetInstance().OpenYoutubeOptionDialog(youtubeVideoModel, optionalBtn->WorldPosition(),
                                                         showTop);
}

void YoutubeVideoViewHolder::UpdateView(const std::shared_ptr<MusicBaseModel>& model, bool updateAll) {
    // The stored model is replaced even when the new one is of another class. It is then null, and
    // the button handlers do nothing instead of acting on the previous song.
    youtubeVideoModel = ModelAs<YoutubeVideoModel>(model);
    if (!youtubeVideoModel) return;
    const Data::YoutubeSongData& song = youtubeVideoModel->videoData;
    SetActive(makeLevelBtn, false);
    SetActive(playBtn, false);
    // The options button shows only where the video songs' option dialog exists to open.
    bool options = GameDialogMgr::GetInstance().GetInstanceDialog(DialogType::YoutubeOptionDialog) != nullptr;
    SetActive(optionalBtn, !song.s && options);
    SetActive(iconOn, song.isFavorite);
    SetActive(iconOff, !song.isFavorite);

    // The hot mark is independent of the others. New and hard share three marks of which at most
    // one shows: a song that is both gets hartNewButton alone, not the two single marks together.
    SetActive(hotButton, song.bHot);
    SetActive(newButton, song.isNew && !song.isHard);
    SetActive(hartNewButton, song.isHard && song.isNew);
    SetActive(hartButton, song.isHard && !song.isNew);
    // Rows in the Youtube sub-tab have no favourite button; the other tabs show it.
    SetActive(favouriteButton, youtubeVideoModel->tab != YoutubeTabEvent::Youtube);
    // What follows depends on the song's fixed data, so a partial refresh skips it and does not
    // request the thumbnail again.
    if (!updateAll) return;

    // Both limits are inclusive: a song exactly as long as either one can still be made into a
    // level.
    if (makeLevelBtn)
        if (auto button = makeLevelBtn->Get<Button>())
            button->SetInteractable(song.du >= Constant::UPLOAD_TIME_REQUIRE &&
                                    song.du <= Constant::UPLOAD_TIME_MAX);
    SetText(totalTimeText, Duration(song.du, false));
    // The width depends on whether a level exists, so a reused row needs it set again for its new
    // model. Keep it ahead of the ellipsis call below, which fits the title text.
    if (titleText)
        if (auto rect = titleText->Get<RectTransform>())
            rect->SetSizeDelta({youtubeVideoModel->makedLevel ? TitleWidthMade : TitleWidth, TitleHeight});
    if (auto label = LabelOf(titleText)) TextExtension::SetTextWidthEllipsis(*label, song.ti);
    if (auto label = LabelOf(artistText)) TextExtension::SetTextWidthEllipsis(*label, song.ar);
    SetText(timeText, Duration(song.du, true));
    SetText(viewCountText, fmt::format("{} {}", song.v, MenuLinks::Localise("youtube_view")));
    auto icon = thumbnailImg ? thumbnailImg->Get<UiImage>() : Ref<UiImage>();
    // The request is bound to the current model through WhileBound, so a late picture does not
    // land on the song that replaced it. An empty result leaves the icon as it was.
    if (icon && QGameCore::Exists())
        QGameCore::GetInstance().GetResourceMgr().GetYoutubeThumbnailsImg(
            this, song.th, WhileBound([icon](std::optional<Sprite> picture) {
                if (icon && picture && *picture) icon->SetSprite(*picture);
            }));
}

}  // namespace Quenvar::Music
