/*
 * Draws one device song into a reusable row and turns its buttons into listen, play and option
 * actions. CollectViews must run first, since drawing works on the objects it finds. UpdateView
 * keeps the bound model, which the button handlers read, and passes its listen state to
 * SetListenStatus. From there UpdateListen writes the running time and slider, except during a
 * fetch.
 */
#include "menu/lists/LibrarySongViewHolder.h"

#include <filesystem>

#include "core/services/PubMethodFormat.h"
#include "data/StaticData.h"
#include "dialogs/GameDialogMgr.h"
#include "engine/Engine.h"
#include "engine/host/Host.h"
#include "engine/host/music/DeviceMusic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "menu/ILibraryTabUICallback.h"
#include "menu/MenuLinks.h"

namespace Quenvar::Music {
namespace {

void SetText(const Ref<SceneObject>& object, const std::string& text) {
    if (!object) return;
    if (auto label = object->Get<Label>()) label->SetText(text);
}

// The error_code overload reports a failed lookup as false instead of throwing; a directory counts
// as no file too.
bool FileExists(const std::string& pathText) {
    std::error_code error;
    return std::filesystem::is_regular_file(DeviceMusic::PathFromText(pathText), error);
}

}  // namespace

void LibrarySongViewHolder::CollectViews() {
    MusicBaseViewHolder::CollectViews();
    titleText = Find("MusicName");
    artistText = Find("MusicArtist");
    listenSlider = Find("Slider");
    listenTimeText = Find("ListenTime");
    totalTimeText = Find("TotalTime");
    listenBtn = Find("ListenButton");
    listenIcon = listenBtn ? listenBtn->Find("IconPlay") : nullptr;
    stopIcon = listenBtn ? listenBtn->Find("IconPause") : nullptr;
    downloadIcon = listenBtn ? listenBtn->Find("IconDownload") : nullptr;
    playBtn = Find("PlayButton");
    optionalBtn = Find("AdditionalButton");
    // The handlers read libraryModel at the click, so a reused row acts on the song it shows now.
    MenuLinks::AddButtonMsg(listenBtn, Guard(this, [this] {
                                if (libraryModel && libraryModel->listenCallback)
                                    libraryModel->listenCallback(libraryModel);
                            }));
    MenuLinks::AddButtonMsg(playBtn, Guard(this, [this] { OnPlay(); }));
    MenuLinks::AddButtonMsg(optionalBtn, Guard(this, [this] { ShowOptionPanel(); }));
}

void LibrarySongViewHolder::OnPlay() {
    if (!libraryModel) return;
    SetListenStatus(ListenStatus::Stop, 0, 0);
    if (libraryModel->callback) libraryModel->callback->OnPlaySong(libraryModel);
}

void LibrarySongViewHolder::UpdateView(const std::shared_ptr<MusicBaseModel>& model, bool updateAll) {
    // A model of another class gives null, which leaves the old texts drawn and makes the handlers
    // do nothing.
    libraryModel = ModelAs<LibrarySongModel>(model);
    if (!libraryModel) return;
    SetListenStatus(libraryModel->listenStatus, libraryModel->downloadProgress, libraryModel->listenTime);
    if (!updateAll) return;
    const Data::LibrarySongData& song = libraryModel->songData;
    SetText(totalTimeText, PubMethod::FormatDuration(song.du / 1000));
    MenuLinks::SetScrollText(titleText, song.ti);
    MenuLinks::SetScrollText(artistText, song.ar);
}

void LibrarySongViewHolder::SetListenStatus(ListenStatus status, float loadingValue, int listenTime) {
    SetActive(listenIcon, status == ListenStatus::Stop);
    SetActive(downloadIcon, status == ListenStatus::Download);
    SetActive(stopIcon, status == ListenStatus::Play);
    auto button = listenBtn ? listenBtn->Get<Button>() : Ref<Button>();
    if (status == ListenStatus::Download) {
        // The fill is what remains to fetch: progress 0.25 fills 0.75 of the image, and 1 empties
        // it.
        if (downloadIcon)
            if (auto image = downloadIcon->Get<UiImage>()) image->SetFillAmount(1 - loadingValue);
        // The button stays locked until a later call with Stop or Play; the time and slider keep
        // their last values.
        if (button) button->SetInteractable(false);
        return;
    }
    UpdateListen(listenTime);
    if (button) button->SetInteractable(true);
}

void LibrarySongViewHolder::UpdateListen(int listenTime) {
    SetText(listenTimeText, PubMethod::FormatDuration(listenTime));
    if (!libraryModel || !listenSlider) return;
    // `du` is in milliseconds: 185400 gives 185, so a listenTime of 37 sets the slider to 0.2. A
    // song under one second gives 0, which the check below keeps out of the division.
    int seconds = libraryModel->songData.du / 1000;
    if (auto slider = listenSlider->Get<Slider>())
        slider->SetValue(seconds > 0 ? float(listenTime) / float(seconds) : 0.0f, false);
}

void LibrarySongViewHolder::ShowOptionPanel() {
    if (!libraryModel || !optionalBtn) return;
    // The dialogs get this copy, so they keep the chosen song even if the row is bound to another
    // meanwhile.
    std::shared_ptr<LibrarySongModel> model = libraryModel;
    if (FileExists(model->songData.Path)) {
        int halfHeight = Engine::CurrentHost().PixelSize().height / 2;
        // On a screen 1920 pixels high the half is 960, so a row at y 1200 gives true.
        bool showTop = Root().WorldPosition().y > float(halfHeight);
        GameDialogMgr::GetInstance().OpenLibraryOptionDialog(model, optionalBtn->WorldPosition(), showTop);
        return;
    }
    GameDialogMgr::GetInstance().OpenCongratulationDialog(
        "error", "audio_exist_content", {model->songData.ti}, [model] {
            auto& library = Data::StaticData::Current().userLibraryData;
            if (library) library->HandleLibrarySongData(model->songData, -1);
            if (model->refreshLibraryTab) model->refreshLibraryTab(model, model->ItemIdex);
        });
}

}  // namespace Quenvar::Music
