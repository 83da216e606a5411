#pragma once

#include "menu/lists/MusicBaseViewHolder.h"
#include "menu/lists/UploadSongModel.h"

namespace Quenvar::Music {

/// A device song of the upload dialog: title, artist and length, the mark of the chosen row, and dimmed
/// when the song is too short or too long to become a level (it can still be chosen).
class UploadSongViewHolder : public MusicBaseViewHolder {
public:
    /// How much of a song that cannot become a level shows through.
    static constexpr float DimmedAlpha = 0.3f;

    using MusicBaseViewHolder::MusicBaseViewHolder;

    void CollectViews() override;
    void UpdateView(const std::shared_ptr<MusicBaseModel>& model, bool updateAll) override;
    bool CanPresentModelType(std::type_index modelType) const override {
        return modelType == typeid(UploadSongModel);
    }

private:
    Ref<SceneObject> background;
    Ref<SceneObject> icon;
    Ref<SceneObject> titleText;
    Ref<SceneObject> artistText;
    Ref<SceneObject> timeText;
    Ref<SceneObject> selected;
    std::shared_ptr<UploadSongModel> uploadSongModel;
};

}  // namespace Quenvar::Music
