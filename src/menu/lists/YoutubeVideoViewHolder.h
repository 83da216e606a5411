#pragma once

#include <memory>

#include "menu/lists/MusicBaseViewHolder.h"
#include "menu/lists/YoutubeVideoModel.h"

namespace Quenvar::Music {

/// A video song row of the Video tab: thumbnail with its length, title, channel, view count, the hot,
/// new and hard badges, the favourite mark (not on the video site's results), and the options button.
/// Tapping the row plays the song, or asks whether to watch the video or make a level of it.
class YoutubeVideoViewHolder : public MusicBaseViewHolder {
public:
    /// The title's box: narrower while the row shows that a level is made.
    static constexpr float TitleWidthMade = 340;
    static constexpr float TitleWidth = 410;
    static constexpr float TitleHeight = 60;

    using MusicBaseViewHolder::MusicBaseViewHolder;

    void CollectViews() override;
    void UpdateView(const std::shared_ptr<MusicBaseModel>& model, bool updateAll) override;
    bool CanPresentModelType(std::type_index modelType) const override {
        return modelType == typeid(YoutubeVideoModel);
    }

    /// Plays a song whose level is made, else asks whether to watch its video or make its level.
    void OnClickPlayorMake();
    /// The song's options, at its options button.
    void ShowOptionPanel();

    const std::shared_ptr<YoutubeVideoModel>& Model() const { return youtubeVideoModel; }

private:
    void OnWatch();

    std::shared_ptr<YoutubeVideoModel> youtubeVideoModel;
    Ref<SceneObject> titleText;
    Ref<SceneObject> artistText;
    Ref<SceneObject> listenTimeText;
    Ref<SceneObject> totalTimeText;
    Ref<SceneObject> thumbnailImg;
    Ref<SceneObject> timeText;
    Ref<SceneObject> viewCountText;
    Ref<SceneObject> makeLevelBtn;
    Ref<SceneObject> playBtn;
    Ref<SceneObject> optionalBtn;
    Ref<SceneObject> hotButton;
    Ref<SceneObject> newButton;
    Ref<SceneObject> favouriteButton;
    Ref<SceneObject> iconOn;
    Ref<SceneObject> iconOff;
    Ref<SceneObject> hartButton;
    Ref<SceneObject> hartNewButton;
};

}  // namespace Quenvar::Music
