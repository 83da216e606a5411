/*
 * Connects template elements to the dialogs' components: registration ties each element name to a
 * maker, and the maker adds its component to the object and hands it the node's attributes.
 */
#include "dialogs/DialogComponents.h"

#include "dialogs/ArrowCollision.h"
#include "dialogs/PanelFit.h"
#include "dialogs/PolicyDialog.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Quenvar::Music {
namespace {

void MakePolicyDialog(SceneObject& object, const TemplateNode& node) {
    PolicyDialog::PartNames names;
    names.toggle = node.String("toggle");
    names.accept = node.String("accept");
    names.agree = node.String("agree");
    names.term = node.String("term");
    names.privacy = node.String("privacy");
    names.privacy2 = node.String("privacy2");
    names.termVideo = node.String("termVideo");
    names.close = node.String("close");
    names.text = node.String("text");
    object.Add<PolicyDialog>()->SetPartNames(std::move(names));
}

void MakeArrowCollision(SceneObject& object, const TemplateNode& node) {
    int slots = node.Int("slots", 8);
    // Tested before the component is added, so slots="0" is reported against the node; a node that
    // leaves the attribute out gets 8 and passes.
    if (slots < 1) node.Fail("slots should be at least 1");
    object.Add<ArrowCollision>()->SetWheel(node.String("wheel", "WheelAnim"), slots);
}

void MakePanelFit(SceneObject& object, const TemplateNode& node) {
    // Unset, the panel is "Popup", the same child name that DialogView eases in.
    object.Add<PanelFit>()->SetPanel(node.String("panel", "Popup"), node.Float("margin", 24));
}

}  // namespace

void RegisterDialogComponents() {
    Templates::Register("PolicyDialog", MakePolicyDialog);
    Templates::Register("ArrowCollision", MakeArrowCollision);
    Templates::Register("PanelFit", MakePanelFit);
}

}  // namespace Quenvar::Music
