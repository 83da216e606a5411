/*
 * Fills a grid tile with a video's title, length and thumbnail, and sends a tap to the model's
 * callback. UpdateItem stores the model that OnClickMakeLevel later reads, so a tap before the
 * first drawing does nothing.
 */
#include "menu/lists/YoutubeGridView.h"

#include <fmt/format.h>

#include "core/app/QGameCore.h"
#include "core/services/GameResourceMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "menu/IYoutubeTabUICallback.h"
#include "menu/MenuLinks.h"
#include "menu/lists/YoutubeVideoModel.h"

namespace Quenvar::Music {

// Call this before the parts are first looked up; once the button is found, new names have no
// effect.
void YoutubeGridView::SetPartNames(std::string thumbnail, std::string name, std::string time) {
    thumbnailName = std::move(thumbnail);
    nameName = std::move(name);
    timeName = std::move(time);
}

// Both Start and UpdateItem call this, so either may run first. The found button marks the lookup
// as done.
void YoutubeGridView::FindParts() {
    if (btnThumnail) return;
    if (auto found = Object().Find(thumbnailName)) btnThumnail = found->Get<Button>();
    if (auto found = Object().Find(nameName)) txtVideoName = found->Get<Label>();
    if (auto found = Object().Find(timeName)) txtVideoTime = found->Get<Label>();
}

void YoutubeGridView::Start() {
    FindParts();
    if (btnThumnail)
        MenuLinks::AddButtonMsg(btnThumnail->ObjectRef(), Guard(this, [this] { OnClickMakeLevel(); }));
}

// Whole seconds, rounded down: 125999 gives 125 and so "2:05". A negative length counts as zero
// and gives "0:00".
std::string YoutubeGridView::FormatTime(int milliseconds) {
    int seconds = std::max(0, milliseconds) / 1000;
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void YoutubeGridView::UpdateItem(const std::shared_ptr<MusicBaseModel>& model) {
    auto video = ModelAs<YoutubeVideoModel>(model);
    if (!video) return;
    FindParts();
    youtubeVideoModel = video;
    unsigned ticket = ++drawn;
    if (txtVideoName) txtVideoName->SetText(video->videoData.ti);
    if (txtVideoTime) txtVideoTime->SetText(FormatTime(video->videoData.du));
    auto image = btnThumnail ? btnThumnail->Object().Get<UiImage>() : Ref<UiImage>();
    if (!image || !QGameCore::Exists() || video->videoData.th.empty()) return;
    QGameCore::GetInstance().GetResourceMgr().GetYoutubeThumbnailsImg(
        this, video->videoData.th, [this, image, ticket](std::optional<Sprite> thumbnail) {
            // If one video took ticket 1 and the tile was then redrawn with ticket 2, the first
            // picture fails this test and is dropped.
            if (ticket == drawn && image && thumbnail && *thumbnail) image->SetSprite(*thumbnail);
        });
}

void YoutubeGridView::OnClickMakeLevel() {
    if (!youtubeVideoModel || !youtubeVideoModel->callback) return;
    // The flag is read at the tap, so a level made since the tile was drawn already counts.
    if (youtubeVideoModel->makedLevel)
        youtubeVideoModel->callback->OnPlayYoutube(youtubeVideoModel);
    else
        youtubeVideoModel->callback->OnMakeLevel(youtubeVideoModel);
}

}  // namespace Quenvar::Music
