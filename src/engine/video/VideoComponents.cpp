/*
 * Turns template attributes into a configured player, with fallbacks for those left out.
 */
#include "engine/video/VideoComponents.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/video/VideoPlayer.h"

namespace Quenvar {

void RegisterVideoComponents() {
    Templates::Register("VideoPlayer", [](SceneObject& object, const TemplateNode& node) {
        auto player = object.Add<VideoPlayer>();
        player->SetMaxWidth(node.Int("maxWidth", VideoPlayer::DefaultMaxWidth));
        player->SetLooping(node.Bool("loop"));
        player->SetAudioEnabled(node.Bool("audio", true));
        player->SetVolume(node.Float("volume", 1));
        // Comes last, though any order would do: SetUrl only stores the address, and nothing is
        // probed until Prepare or Play.
        if (auto url = node.Attribute("url")) player->SetUrl(std::string(*url));
    });
}

}  // namespace Quenvar
