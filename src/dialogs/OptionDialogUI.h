#pragma once

#include <memory>
#include <string>

#include "dialogs/DialogView.h"
#include "engine/math/Vector.h"
#include "menu/lists/MusicBaseModel.h"

namespace Quenvar::Music {

struct YoutubeVideoModel;

/// The small popup at a song row's option button: Delete (confirmed inside the popup) and Repeat for a
/// song with a level; Play Video and Make Level for a video song without one. It asks the row's own tab
/// to act through the callback interface that the row's model carries.
class OptionDialogUI : public DialogView {
public:
    /// Where "Background" sits under each anchor, so that the popup opens away from the row's edge.
    static constexpr Vec3 BelowTop{-148, -98, 0};
    static constexpr Vec3 AboveBottom{-148, 98, 0};

    explicit OptionDialogUI(Ref<SceneObject> root);

    /// Shows the popup at `position` (the option button's, in interface space), opening downward with
    /// `showTop`, upward otherwise. With no model only the popup's place is set.
    void Show(std::shared_ptr<MusicBaseModel> model, Vec3 position, bool showTop);
    void HideDialog();
    /// The confirmation of Delete in place of the options, or back.
    void ShowDelete(bool show);
    /// The repeat text: "on" or "off".
    void SetInfo(bool loop, const std::string& title, const std::string& artist);
    /// Plays the video song when it has a level; otherwise asks whether to play its video or make one.
    void OnClickPlayorMake();

    const std::shared_ptr<MusicBaseModel>& Model() const { return model; }

private:
    void OnDelete();
    void OnRepeat();
    void OnPlayVideo();
    void OnMakeLevel();

    Ref<SceneObject> closePanel;
    Ref<SceneObject> background;
    Ref<SceneObject> topOptionalBtn;
    Ref<SceneObject> bottomOptionalBtn;
    Ref<SceneObject> optionalGrid;
    Ref<SceneObject> optionalMakeLevel;
    Ref<SceneObject> deleteObj;
    Ref<TextLocaliserUI> repeatText;
    std::shared_ptr<MusicBaseModel> model;
    std::shared_ptr<YoutubeVideoModel> youtubeVideoModel;
};

}  // namespace Quenvar::Music
