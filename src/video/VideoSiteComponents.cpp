#include "video/VideoSiteComponents.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "video/Vantrel.h"
#include "video/YoutubeAPIManager.h"

namespace Quenvar::Music {

void RegisterVideoSiteComponents() {
    Templates::Register("Vantrel",
                        [](SceneObject& object, const TemplateNode&) { object.Add<Vantrel::Vantrel>(); });
    Templates::Register("YoutubeAPIManager",
                        [](SceneObject& object, const TemplateNode&) { object.Add<YoutubeAPIManager>(); });
}

}  // namespace Quenvar::Music
