/*
 * Ties two component names to callbacks that add the component to the object being built; only
 * LoadScene also takes values from its node.
 */
#include "core/services/CoreComponents.h"

#include "core/services/CrashReporter.h"
#include "core/services/LoadScene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Quenvar::Music {

void RegisterCoreComponents() {
    Templates::Register("CrashReporter",
                        [](SceneObject& object, const TemplateNode&) { object.Add<CrashReporter>(); });
    // <LoadScene scene="MainMenu" wait="2" />
    Templates::Register("LoadScene", [](SceneObject& object, const TemplateNode& node) {
        auto loader = object.Add<LoadScene>();
        // The node shown above gives sceneToLoad "MainMenu" and waitTime 2.
        loader->sceneToLoad = node.String("scene");
        loader->waitTime = node.Float("wait");
    });
}

}  // namespace Quenvar::Music
