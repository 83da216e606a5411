#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "menu/lists/MusicBaseModel.h"

namespace Quenvar {
class Button;
class Label;
class UiImage;
}  // namespace Quenvar

namespace Quenvar::Music {

struct YoutubeVideoModel;

/// A tile of the video grid: the video's thumbnail as its button, its title and its length. A tap plays
/// the song when a level exists for it, and asks for one to be made otherwise.
///
///     <YoutubeGridView thumbnail="Thumbnail" name="VideoName" time="VideoTime"/>
class YoutubeGridView : public Component {
public:
    /// The tile's parts, by the names the template gives.
    void SetPartNames(std::string thumbnail, std::string name, std::string time);

    /// Draws the video of `model`, a `YoutubeVideoModel`; a model of another class leaves the tile as it is.
    void UpdateItem(const std::shared_ptr<MusicBaseModel>& model);
    void OnClickMakeLevel();

    /// "minutes:seconds", the seconds in two digits, of a length in milliseconds.
    static std::string FormatTime(int milliseconds);

    const std::shared_ptr<YoutubeVideoModel>& Model() const { return youtubeVideoModel; }

protected:
    void Start() override;

private:
    void FindParts();

    std::string thumbnailName = "Thumbnail";
    std::string nameName = "VideoName";
    std::string timeName = "VideoTime";
    Ref<Button> btnThumnail;
    Ref<Label> txtVideoName;
    Ref<Label> txtVideoTime;
    std::shared_ptr<YoutubeVideoModel> youtubeVideoModel;
    /// Moves on with every model drawn, so a thumbnail that comes late lands only on its own video.
    unsigned drawn = 0;
};

}  // namespace Quenvar::Music
