/*
 * Links template names to factories that add the matching component to the object being built. The
 * dragger's factory also copies its two positions and its speed from the template node.
 */
#include "video/VideoSiteComponents.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "video/Vantrel.h"
#include "video/YoutubeAPIManager.h"
#include "video/YoutubeVideoDragger.h"

namespace Quenvar::Music {

void RegisterVideoSiteComponents() {
    Templates::Register("Vantrel",
                        [](SceneObject& object, const TemplateNode&) { object.Add<Vantrel::Vantrel>(); });
    Templates::Register("YoutubeAPIManager",
                        [](SceneObject& object, const TemplateNode&) { object.Add<YoutubeAPIManager>(); });
    Templates::Register("YoutubeVideoDragger", [](SceneObject& object, const TemplateNode& node) {
        auto dragger = object.Add<YoutubeVideoDragger>();
        dragger->topPos = node.Vector("topPos");
        dragger->bottomPos = node.Vector("bottomPos");
        // The component's own speed is handed over as the fallback value.
        dragger->speed = node.Float("speed", dragger->speed);
    });
}

}  // namespace Quenvar::Music
