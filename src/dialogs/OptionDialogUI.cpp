/*
 * Runs one popup for two kinds of song row. Show stores the row's model, tests its kind and picks
 * which group of options appears. Delete and Repeat test the kind again from `model`, while the
 * play and make actions work from `youtubeVideoModel`, which is set for video rows and cleared by
 * HideDialog. The handlers change no song themselves: they pass the request to the callback that
 * the model carries, if it has one.
 */
#include "dialogs/OptionDialogUI.h"

#include "core/widgets/LocalisedText.h"
#include "dialogs/GameDialogMgr.h"
#include "menu/ILibraryTabUICallback.h"
#include "menu/IYoutubeTabUICallback.h"
#include "menu/lists/LibrarySongModel.h"
#include "menu/lists/YoutubeVideoModel.h"

namespace Quenvar::Music {

OptionDialogUI::OptionDialogUI(Ref<SceneObject> root) : DialogView(root) {
    closePanel = FindObject("Panel");
    background = FindObject("Background");
    topOptionalBtn = FindObject("TopBtn");
    bottomOptionalBtn = FindObject("BottomBtn");
    optionalGrid = FindObject("AdditionalGrid");
    optionalMakeLevel = FindObject("OptionalMakeLevel");
    deleteObj = FindObject("DeleteObj");
    repeatText = FindText("RepeatText");
    // The two anchors and the panel behind them act as close buttons.
    for (const char* name : {"TopBtn", "BottomBtn", "Panel"}) OnClick(name, [this] { HideDialog(); });
    OnClick("Delete", [this] { ShowDelete(true); });
    OnClick("CancelBtn", [this] { ShowDelete(false); });
    OnClick("OKBtn", [this] { OnDelete(); });
    OnClick("Repeat", [this] { OnRepeat(); });
    OnClick("PlayVideo", [this] { OnPlayVideo(); });
    OnClick("MakeLevel", [this] { OnMakeLevel(); });
}

void OptionDialogUI::Show(std::shared_ptr<MusicBaseModel> shown, Vec3 position, bool showTop) {
    model = std::move(shown);
    DialogView::Show(true);
    SetShown(topOptionalBtn, showTop);
    SetShown(bottomOptionalBtn, !showTop);
    // A popup closed during its delete confirmation must open on its options again.
    SetShown(deleteObj, false);
    Ref<SceneObject> anchor = showTop ? topOptionalBtn : bottomOptionalBtn;
    if (anchor && background) {
        // The background moves under the anchor that is shown, since the other one is hidden along
        // with its children. The offset is local to that anchor, so it is set after the change of
        // parent: with `showTop`, 148 to the left and 98 below.
        background->SetParent(anchor);
        anchor->SetWorldPosition(position);
        background->SetLocalPosition(showTop ? BelowTop : AboveBottom);
    }
    if (!model) return;
    bool loop = false;
    if (auto library = ModelAs<LibrarySongModel>(model)) {
        SetShown(optionalGrid, true);
        SetShown(optionalMakeLevel, false);
        loop = library->songData.Loop;
    } else if (auto video = ModelAs<YoutubeVideoModel>(model)) {
        youtubeVideoModel = video;
        // A video with a level gets the Delete and Repeat grid, one without gets the play and make
        // options; never both.
        SetShown(optionalGrid, video->makedLevel);
        SetShown(optionalMakeLevel, !video->makedLevel);
        loop = video->videoData.Loop;
    } else {
        return;
    }
    SetInfo(loop, "", "");
}

void OptionDialogUI::HideDialog() {
    DialogView::Show(false);
    // `model` is kept, so Model() still answers after the popup is hidden.
    youtubeVideoModel.reset();
}

void OptionDialogUI::ShowDelete(bool show) {
    SetShown(optionalGrid, !show);
    SetShown(deleteObj, show);
}

void OptionDialogUI::SetInfo(bool loop, const std::string&, const std::string&) {
    // "on" and "off" are keys too: the word is translated first, then placed into the translated
    // repeat text. Title and artist are not used.
    if (repeatText) repeatText->SetKey("library_repeat", {LocalisedText::Lookup(loop ? "on" : "off")});
}

void OptionDialogUI::OnDelete() {
    if (auto library = ModelAs<LibrarySongModel>(model)) {
        if (library->callback) library->callback->DeleteFromLibrary(library);
    } else if (auto video = ModelAs<YoutubeVideoModel>(model)) {
        if (video->callback) video->callback->DeleteFromMySong(video);
    }
}

void OptionDialogUI::OnRepeat() {
    // The text is not changed on the press itself. The tab receives this function along with the
    // opposite of the current loop state, and the text follows the state that the tab passes back.
    auto changed = Guard(this, [this](bool loop, const std::string& title, const std::string& artist) {
        SetInfo(loop, title, artist);
    });
    if (auto library = ModelAs<LibrarySongModel>(model)) {
        if (library->callback)
            library->callback->ChangeMusicInfo(library, !library->songData.Loop, "", "", changed);
    } else if (auto video = ModelAs<YoutubeVideoModel>(model)) {
        if (video->callback) video->callback->ChangeVideoInfo(video, !video->videoData.Loop, "", "", changed);
    }
}

void OptionDialogUI::OnPlayVideo() {
    // The local copy keeps the model alive during the call, even if the tab hides the popup and so
    // resets the member.
    if (auto video = youtubeVideoModel; video && video->callback) {
        if (video->makedLevel || video->videoData.s)
            video->callback->OnPlayYoutube(video);
        else
            video->callback->OnWatchYoutubeVideo(video);
    }
    HideDialog();
}

void OptionDialogUI::OnMakeLevel() {
    if (auto video = youtubeVideoModel; video && video->callback) video->callback->OnMakeLevel(video);
    HideDialog();
}

void OptionDialogUI::OnClickPlayorMake() {
    auto video = youtubeVideoModel;
    if (!video || !video->callback) return;
    if (video->makedLevel) {
        video->callback->OnPlayYoutube(video);
        return;
    }
    // Both are captured by value because the answer comes later, when the popup may have dropped
    // its model. The model is shared and stays alive; the callback is a plain pointer, so the tab
    // has to outlive the question.
    IYoutubeTabUICallback* callback = video->callback;
    GameDialogMgr::GetInstance().OpenConfirmDialog(
        "Make Level", "Play Video or Make Level", {}, "Play Video", "Make Level",
        [callback, video] { callback->OnMakeLevel(video); },
        [callback, video] { callback->OnWatchYoutubeVideo(video); }, false);
}

}  // namespace Quenvar::Music
