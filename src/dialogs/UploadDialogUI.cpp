/*
 * Draws the upload dialog and passes the player's input to its callback, which keeps the songs and
 * decides what is shown. A search travels from the field to the callback and returns as a new set
 * of rows through `SetListSongData`, while songs found later are slotted in by `InsertSong`. The
 * `listing` flag, raised by `StartListing` and lowered by `EndListing`, picks the message of an
 * empty list.
 */
#include "dialogs/UploadDialogUI.h"

#include <algorithm>

#include "core/app/QGameCore.h"
#include "dialogs/IUploadDialogCallback.h"
#include "dialogs/LibrarySongComparer.h"
#include "engine/host/Settings.h"
#include "engine/host/music/DeviceMusic.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "menu/lists/MusicEntry.h"
#include "menu/lists/UploadSongModel.h"

namespace Quenvar::Music {

UploadDialogUI::UploadDialogUI(Ref<SceneObject> root, IUploadDialogCallback* callback)
    : DialogView(root), callback(callback) {
    searchInput = Find<InputField>("InputField");
    OnClick("CloseButton", [this] { Show(false); });
    // Written with `this->` because the plain name would mean the constructor's parameter, which
    // the lambda does not capture.
    OnClick("MakeLevelBtn", [this] { this->callback->OnMakeLevel(); });
    OnClick("SearchBtn", [this] { this->callback->OnSearchSong(searchInput ? searchInput->Text() : ""); });
    // Only empties the field; searching and swapping the two buttons are left to the listener
    // below.
    OnClick("ClearBtn", [this] {
        if (searchInput) searchInput->SetText("");
    });
    SetShown(FindObject("ClearBtn"), false);
    if (searchInput)
        searchInput->onValueChanged.AddListener(this, [this](const std::string& text) {
            SetShown(FindObject("SearchBtn"), text.empty());
            SetShown(FindObject("ClearBtn"), !text.empty());
            this->callback->OnSearchSong(text);
        });
    emptyObj = FindObject("EmptyObject");
    scrollView = Find<MusicEntry>("Scroll View");
    listView = FindObject("Content");
    makeLevelBtn = FindObject("MakeLevelBtn");
    if (Root()) Root()->SetActive(false);
}

void UploadDialogUI::Show(bool show) {
    // Emptied before hiding: the field's listener leads to `SetListSongData`, which shows the
    // view, so a change reported after hiding would bring it back.
    if (!show && searchInput) searchInput->SetText("");
    DialogView::Show(show);
}

void UploadDialogUI::SetListSongData(const std::vector<Data::LibrarySongData>& songs) {
    Show(true);
    MusicModels models;
    models.reserve(songs.size());
    for (const Data::LibrarySongData& song : songs)
        models.push_back(std::make_shared<UploadSongModel>(song, callback));
    if (scrollView) scrollView->SetModels(std::move(models));
    ShowEmpty();
    if (QGameCore::Exists()) QGameCore::GetInstance().ShowWaitingConnect(false);
}

void UploadDialogUI::StartListing() {
    listing = true;
    SetListSongData({});
}

// Relies on the rows being sorted by `LibrarySongComparer`. With rows ranked 1, 2, 2, 4, a new
// song of rank 2 goes in at index 3, after its equals, which matches its place in the dialog's own
// list.
void UploadDialogUI::InsertSong(const Data::LibrarySongData& song) {
    if (!scrollView) return;
    MusicScroll& rows = scrollView->Adapter();
    const MusicModels& shown = rows.Data();
    // The rows are in the list's order already: the song goes after every row that comes before it or
    // alike.
    auto place = std::upper_bound(shown.begin(), shown.end(), song, [](const auto& song, const auto& row) {
        return LibrarySongComparer()(song, ModelAs<UploadSongModel>(row)->songData);
    });
    rows.InsertModel(std::make_shared<UploadSongModel>(song, callback), int(place - shown.begin()));
    ShowEmpty();
}

void UploadDialogUI::EndListing() {
    // Lowered first, since `ShowEmpty` chooses its text by it.
    listing = false;
    ShowEmpty();
}

void UploadDialogUI::ShowEmpty() {
    // A missing scroll view counts as empty.
    bool empty = !scrollView || scrollView->Adapter().CheckEmpty();
    SetShown(emptyObj, empty);
    // While the songs are looked for, an empty list says where; once they have all come, that none was new.
    if (auto text = TextIn(emptyObj, "Text"); text && empty)
        text->SetKey(listing ? "upload_listing" : "upload_empty",
                     {DeviceMusic::ShownText(Settings::Current().MusicDir().string())});
}

void UploadDialogUI::RefreshData(const std::shared_ptr<UploadSongModel>& model) {
    if (scrollView && model) scrollView->Adapter().RefreshViewsHolder(model->ItemIdex, model);
}

// Keeps the button's reaction and its "Disabled" overlay in step.
void UploadDialogUI::SetMakeLevelState(bool state) {
    if (!makeLevelBtn) return;
    if (auto button = makeLevelBtn->Get<Button>()) button->SetInteractable(state);
    SetShown(makeLevelBtn->Find("Disabled"), !state);
}

bool UploadDialogUI::MakeLevelEnabled() const {
    auto button = makeLevelBtn ? makeLevelBtn->Get<Button>() : Ref<Button>();
    return button && button->Interactable();
}

}  // namespace Quenvar::Music
