#pragma once

#include "menu/lists/LibrarySongModel.h"
#include "menu/lists/ListenStatus.h"
#include "menu/lists/MusicBaseViewHolder.h"

namespace Quenvar::Music {

/// A device song of the Library tab: title and artist, the preview's running time and slider over the
/// song's length, its listen button, play, and the option button that opens the song's popup.
class LibrarySongViewHolder : public MusicBaseViewHolder {
public:
    using MusicBaseViewHolder::MusicBaseViewHolder;

    void CollectViews() override;
    void UpdateView(const std::shared_ptr<MusicBaseModel>& model, bool updateAll) override;
    bool CanPresentModelType(std::type_index modelType) const override {
        return modelType == typeid(LibrarySongModel);
    }

    /// The listen button's icon, and for a song not being fetched its running time.
    void SetListenStatus(ListenStatus status, float loadingValue, int listenTime);
    void UpdateListen(int listenTime);
    /// The song's popup at the option button, or, when its file is gone, the notice that removes it.
    void ShowOptionPanel();

private:
    void OnPlay();

    std::shared_ptr<LibrarySongModel> libraryModel;
    Ref<SceneObject> titleText;
    Ref<SceneObject> artistText;
    Ref<SceneObject> listenTimeText;
    Ref<SceneObject> totalTimeText;
    Ref<SceneObject> listenSlider;
    Ref<SceneObject> playBtn;
    Ref<SceneObject> listenBtn;
    Ref<SceneObject> optionalBtn;
    Ref<SceneObject> listenIcon;
    Ref<SceneObject> downloadIcon;
    Ref<SceneObject> stopIcon;
};

}  // namespace Quenvar::Music
