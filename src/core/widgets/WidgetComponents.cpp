/*
 * Turns template elements into components: RegisterWidgetComponents ties each tag to a function
 * that adds the component to the object and copies the node's attributes into it. Components
 * without attributes share the generic Register, while the others have a Make function of their
 * own. Parts named by an attribute are looked up either at once, failing the node when missing, or
 * later by the component itself.
 */
#include "core/widgets/WidgetComponents.h"

#include <fmt/format.h>

#include "core/widgets/CoverParent.h"
#include "core/widgets/FixResolutionDevice.h"
#include "core/widgets/FixResolutionFullScreen.h"
#include "core/widgets/FixResolutionGamePlay.h"
#include "core/widgets/FixResolutionShop.h"
#include "core/widgets/InputFieldHelper.h"
#include "core/widgets/NewScrollText.h"
#include "core/widgets/ScreenShapeMatch.h"
#include "core/widgets/ShowFPS.h"
#include "core/widgets/SubmitInputField.h"
#include "core/widgets/TextLocaliserUI.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Quenvar::Music {
namespace {

/// The object named by attribute `name` below `object`; fails the node when it is missing.
Ref<SceneObject> Part(SceneObject& object, const TemplateNode& node, std::string_view name,
                      std::string_view fallback) {
    std::string wanted = node.String(name, fallback);
    auto found = object.Find(wanted);
    if (!found) node.Fail(fmt::format("there is no object \"{}\" below for {}", wanted, name));
    return found;
}

/// The component T on the object named by attribute `name`; fails the node when it has none.
template <class T>
Ref<T> PartWith(SceneObject& object, const TemplateNode& node, std::string_view name,
                std::string_view fallback, std::string_view what) {
    // Part's result is used without a check, which counts on Fail not returning when the object is
    // missing.
    auto found = Part(object, node, name, fallback)->Get<T>();
    if (!found) node.Fail(fmt::format("\"{}\" should have {}", node.String(name, fallback), what));
    return found;
}

void MakeTextLocaliser(SceneObject& object, const TemplateNode& node) {
    auto localiser = object.Add<TextLocaliserUI>();
    // Without a key the localiser stays unbound and the label keeps the text it has. With one,
    // SetKey tries to show it at once; if the label is not there yet, the key is kept and shown on
    // enabling.
    if (auto key = node.Attribute("key")) localiser->SetKey(*key);
}

template <class Marquee>
void MakeScrollText(SceneObject& object, const TemplateNode& node) {
    auto scroll = object.Add<Marquee>();
    // Found when first needed, so the element may come before the labels it names.
    scroll->SetPartNames(node.String("text", "Text"), node.String("clone", "Clone"));
    scroll->makeTextCenter = node.Bool("center");
    // The component's own values serve as defaults, so a missing attribute leaves speed at 2 and
    // gap at 48.
    scroll->speed = node.Float("speed", scroll->speed);
    scroll->gap = node.Float("gap", scroll->gap);
}

void MakeInputFieldHelper(SceneObject& object, const TemplateNode& node) {
    auto helper = object.Add<InputFieldHelper>();
    // Looked up right away, unlike the marquee's labels, so the field must already exist below
    // this object when the element is read.
    helper->inputFiled = PartWith<InputField>(object, node, "field", "InputField", "an <InputField>");
    helper->adjustPosition = node.Bool("adjust");
    if (node.Attribute("panel")) {
        std::string panel = node.String("panel");
        // The panel that moves is usually above the helper: a dialog's frame around its field.
        Ref<SceneObject> found;
        // Climbs from this object to the root, testing each ancestor's own name before searching
        // below it, so the match under the nearest ancestor wins over one further up.
        for (SceneObject* at = &object; at && !found; at = at->Parent().Get())
            found = at->Name() == panel ? Ref<SceneObject>(at) : at->Find(panel);
        if (!found) node.Fail(fmt::format("there is no object \"{}\" here or above to move", panel));
        helper->changePositionTransform = &RectTransform::Of(*found);
    }
    if (Canvas* canvas = Canvas::Of(object)) helper->canvas = canvas;
    std::string_view refuse = node.Attribute("refuse").value_or("");
    // Splits the list at commas and trims spaces: "So, Cs" gives "So", then " Cs" trimmed to "Cs".
    // A trailing comma is accepted, because nothing is left to read, but an empty entry between
    // two commas has length 0 and fails the node.
    while (!refuse.empty()) {
        std::size_t comma = refuse.find(',');
        std::string_view category = refuse.substr(0, comma);
        while (!category.empty() && category.front() == ' ') category.remove_prefix(1);
        while (!category.empty() && category.back() == ' ') category.remove_suffix(1);
        if (category.size() != 2)
            node.Fail(fmt::format("refuse=\"{}\": \"{}\" is not a two-letter Unicode category",
                                  node.String("refuse"), category));
        helper->validateList.emplace_back(category);
        // The last entry has no comma after it; stopping here keeps npos + 1, which wraps to 0,
        // from leaving the text unshortened and the loop endless.
        if (comma == refuse.npos) break;
        refuse.remove_prefix(comma + 1);
    }
}

void MakeSubmitInputField(SceneObject& object, const TemplateNode& node) {
    auto field = object.Add<SubmitInputField>();
    field->SetPartNames(node.String("textObject", "Text"), node.String("placeholder", "Placeholder"));
    field->SetCharacterLimit(node.Int("limit", 0));
    field->SetText(node.String("text"), false);
}

template <class T>
void Register(const char* tag) {
    // The node is ignored, so attributes written on these tags have no effect.
    Templates::Register(tag, [](SceneObject& object, const TemplateNode&) { object.Add<T>(); });
}

}  // namespace

void RegisterWidgetComponents() {
    Templates::Register("TextLocaliserUI", MakeTextLocaliser);
    Templates::Register("NewScrollText", MakeScrollText<NewScrollText>);
    Templates::Register("ScrollText", MakeScrollText<ScrollText>);
    Templates::Register("InputFieldHelper", MakeInputFieldHelper);
    Templates::Register("SubmitInputField", MakeSubmitInputField);
    // The tag differs from the class name here: templates write FixResolutionCanvas to get a
    // ScreenShapeMatch.
    Register<ScreenShapeMatch>("FixResolutionCanvas");
    Register<CoverParent>("CoverParent");
    Register<FixResolutionDevice>("FixResolutionDevice");
    Register<FixResolutionFullScreen>("FixResolutionFullScreen");
    Register<FixResolutionGamePlay>("FixResolutionGamePlay");
    Register<FixResolutionShop>("FixResolutionShop");
    Register<ShowFPS>("ShowFPS");
}

}  // namespace Quenvar::Music
