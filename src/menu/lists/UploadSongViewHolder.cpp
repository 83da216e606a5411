/*
 * Draws a device song into a row of the upload dialog and reports taps on it. CollectViews finds
 * the parts and hooks the button, and UpdateView then stores the model that both the drawing and
 * the tap handler use.
 */
#include "menu/lists/UploadSongViewHolder.h"

#include "core/services/PubMethodFormat.h"
#include "core/services/QGCommonFunc.h"
#include "dialogs/IUploadDialogCallback.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "menu/MenuLinks.h"

namespace Quenvar::Music {
namespace {

// Replaces the graphic's whole colour with white at this alpha, so a tint set in the template does
// not survive.
void Tint(const Ref<SceneObject>& object, float alpha) {
    if (!object) return;
    if (auto graphic = object->Get<Graphic>()) graphic->SetColor({1, 1, 1, alpha});
}

}  // namespace

void UploadSongViewHolder::CollectViews() {
    MusicBaseViewHolder::CollectViews();
    background = Find("Background");
    selected = Find("Selected");
    icon = Find("Icon");
    titleText = Find("MusicName");
    artistText = Find("MusicArtist");
    timeText = Find("MusicTime");
    QGCommonFunc::AddButtonMsg(RootRef(), true,
                               Guard(this,
                                     [this] {
                                         // The model is read at the tap, not when the button is
                                         // hooked, so one handler serves whichever song the row
                                         // shows by then.
                                         if (uploadSongModel && uploadSongModel->callback)
                                             uploadSongModel->callback->OnUploadSong(uploadSongModel);
                                     }),
                               0, QGCommonFunc::ButtonClickSound);
}

void UploadSongViewHolder::UpdateView(const std::shared_ptr<MusicBaseModel>& model, bool updateAll) {
    uploadSongModel = ModelAs<UploadSongModel>(model);
    if (!uploadSongModel) return;
    // The chosen mark is drawn before the updateAll test, so a partial refresh can move the
    // selection without setting the texts again.
    SetActive(selected, uploadSongModel->selected);
    if (!updateAll) return;
    const Data::LibrarySongData& song = uploadSongModel->songData;
    float alpha = song.CanUpLoad() ? 1.0f : DimmedAlpha;
    Tint(background, alpha);
    Tint(icon, alpha);
    MenuLinks::SetScrollText(titleText, song.ti);
    MenuLinks::SetScrollText(artistText, song.ar);
    // The length is held in milliseconds and passed on in whole seconds: 215900 becomes 215.
    if (timeText)
        if (auto label = timeText->Get<Label>()) label->SetText(PubMethod::FormatDuration(song.du / 1000));
}

}  // namespace Quenvar::Music
