/*
 * Builds interface components from template nodes, and tells where an interface object shows on
 * the window. RegisterUiComponents ties element names to functions that add a component and pass
 * the node's attributes to its setters. An absent attribute falls back to a fixed value or to what
 * the component already holds, so defaults set in a constructor survive. The order of setters
 * matters in several of them, because a later one limits, reads or replaces what an earlier one
 * left. LookOf is separate from the building: it is handed to OnScreen and only reads the scene.
 */
#include "engine/ui/UiComponents.h"

#include <charconv>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/Sprites.h"
#include "engine/scene/OnScreen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Quenvar {
namespace {

// The one-word names stand for the middle of an edge: "top" is UpperCenter and "left" is
// MiddleLeft. An absent attribute gives `fallback`.
Alignment AlignmentOf(const TemplateNode& node, std::string_view name, Alignment fallback) {
    return node.Choice(name,
                       {{"upperLeft", Alignment::UpperLeft},
                        {"upperCenter", Alignment::UpperCenter},
                        {"upperRight", Alignment::UpperRight},
                        {"middleLeft", Alignment::MiddleLeft},
                        {"middleCenter", Alignment::MiddleCenter},
                        {"middleRight", Alignment::MiddleRight},
                        {"lowerLeft", Alignment::LowerLeft},
                        {"lowerCenter", Alignment::LowerCenter},
                        {"lowerRight", Alignment::LowerRight},
                        {"top", Alignment::UpperCenter},
                        {"left", Alignment::MiddleLeft},
                        {"center", Alignment::MiddleCenter},
                        {"right", Alignment::MiddleRight},
                        {"bottom", Alignment::LowerCenter}},
                       fallback);
}

/// "padding" for all four sides, then "paddingLeft", "paddingRight", "paddingTop", "paddingBottom".
Padding PaddingOf(const TemplateNode& node) {
    // The common value serves as the fallback for each side: padding 8 with paddingTop 2 gives 8,
    // 8, 2, 8 for left, right, top and bottom.
    float all = node.Float("padding", 0);
    return {node.Float("paddingLeft", all), node.Float("paddingRight", all), node.Float("paddingTop", all),
            node.Float("paddingBottom", all)};
}

// Reads the attributes shared by the controls built on Selectable. The sink falls back to the
// control's own value, so a toggle keeps the one its constructor set while another control starts
// from 0.
void Interactable(Selectable& selectable, const TemplateNode& node) {
    selectable.SetInteractable(node.Bool("interactable", true));
    selectable.SetSink(node.Float("sink", selectable.Sink()));
    // The name is looked up right here, so the object to tint must already exist below the
    // control. Without the attribute SetTargetGraphic is not called, and the control goes on using
    // the graphic on its own object, even one added later.
    if (auto target = node.Attribute("target")) {
        auto found = selectable.Object().Find(*target);
        // The next line uses `found` unchecked, so this relies on Fail not returning.
        if (!found) node.Fail(fmt::format("there is no object \"{}\" below to tint", *target));
        selectable.SetTargetGraphic(found->Get<Graphic>());
    }
}

// Works from the broad settings to the narrow ones, each starting from what the rectangle holds by
// then. An attribute that is left out therefore keeps the earlier result rather than resetting it.
void MakeRectTransform(SceneObject& object, const TemplateNode& node) {
    RectTransform& rect = RectTransform::Of(object);
    // First, so that offsets and anchors given beside it inset the filled rectangle.
    if (node.Bool("fill")) rect.Fill();
    if (node.Attribute("anchors")) {
        auto n = node.Numbers("anchors");
        // The count is checked before the four numbers are read by index below.
        if (n.size() != 4) node.Fail("anchors should be four numbers: minX,minY,maxX,maxY");
        rect.SetAnchors({n[0], n[1]}, {n[2], n[3]});
    }
    // These refine "anchors" one corner at a time: anchors "0,0,1,1" with anchorMax "0.5,1" keeps
    // the minimum at 0,0 and moves only the maximum.
    rect.SetAnchors(node.Vector("anchorMin", rect.AnchorMin()), node.Vector("anchorMax", rect.AnchorMax()));
    rect.SetPivot(node.Vector("pivot", rect.Pivot()));
    rect.SetSizeDelta(node.Vector("size", rect.SizeDelta()));
    // Without a position the object stays where the <Object> element put it.
    if (node.Attribute("position")) rect.SetAnchoredPosition(node.Vector("position"));
    // The offsets come last, so they act on the rectangle that the anchors, pivot, size and
    // position have left.
    if (node.Attribute("offsetMin")) rect.SetOffsetMin(node.Vector("offsetMin"));
    if (node.Attribute("offsetMax")) rect.SetOffsetMax(node.Vector("offsetMax"));
}

void MakeCanvas(SceneObject& object, const TemplateNode& node) {
    auto canvas = object.Add<Canvas>();
    canvas->SetSortOrder(node.Int("sortOrder", 0));
    canvas->SetOverrideSorting(node.Bool("overrideSorting"));
}

// The settings of both modes are passed on whichever mode is chosen, so a reference resolution may
// stand beside "constant". Without a "mode" the canvas scales with the screen.
void MakeCanvasScaler(SceneObject& object, const TemplateNode& node) {
    auto scaler = object.Add<CanvasScaler>();
    scaler->SetMode(node.Choice("mode",
                                {{"scale", CanvasScaler::Mode::ScaleWithScreenSize},
                                 {"constant", CanvasScaler::Mode::ConstantPixelSize}},
                                CanvasScaler::Mode::ScaleWithScreenSize));
    scaler->SetReferenceResolution(node.Vector("reference", scaler->ReferenceResolution()));
    scaler->SetMatchWidthOrHeight(node.Float("match", 0));
    scaler->SetScaleFactor(node.Float("scaleFactor", 1));
}

// A bare element is neutral: full alpha, interactable and blocking raycasts. Attributes only take
// something away, or cut the group off from those above it.
void MakeCanvasGroup(SceneObject& object, const TemplateNode& node) {
    auto group = object.Add<CanvasGroup>();
    group->SetAlpha(node.Float("alpha", 1));
    group->SetInteractable(node.Bool("interactable", true));
    group->SetBlocksRaycasts(node.Bool("blocksRaycasts", true));
    group->SetIgnoreParentGroups(node.Bool("ignoreParentGroups"));
}

void MakeLayoutElement(SceneObject& object, const TemplateNode& node) {
    auto element = object.Add<LayoutElement>();
    element->SetIgnoreLayout(node.Bool("ignoreLayout"));
    // An absent size is passed on as -1 rather than 0, so a template can still ask for a size of
    // exactly 0.
    element->SetMinWidth(node.Float("minWidth", -1));
    element->SetMinHeight(node.Float("minHeight", -1));
    element->SetPreferredWidth(node.Float("preferredWidth", -1));
    element->SetPreferredHeight(node.Float("preferredHeight", -1));
    element->SetFlexibleWidth(node.Float("flexibleWidth", -1));
    element->SetFlexibleHeight(node.Float("flexibleHeight", -1));
    element->SetPriority(node.Int("priority", 1));
}

// One body for the horizontal and the vertical group, which need only share these setters.
// Controlling and expanding the children are on for both axes unless the template turns them off.
template <class Group>
void MakeLinearLayout(SceneObject& object, const TemplateNode& node) {
    auto group = object.Add<Group>();
    group->SetPadding(PaddingOf(node));
    group->SetSpacing(node.Float("spacing", 0));
    group->SetChildAlignment(AlignmentOf(node, "align", Alignment::UpperLeft));
    group->SetControlChildSize(node.Bool("controlWidth", true), node.Bool("controlHeight", true));
    group->SetChildForceExpand(node.Bool("expandWidth", true), node.Bool("expandHeight", true));
    group->SetReverseArrangement(node.Bool("reverse"));
}

void MakeGridLayout(SceneObject& object, const TemplateNode& node) {
    auto grid = object.Add<GridLayoutGroup>();
    grid->SetPadding(PaddingOf(node));
    grid->SetChildAlignment(AlignmentOf(node, "align", Alignment::UpperLeft));
    grid->SetCellSize(node.Vector("cellSize", grid->CellSize()));
    // Spacing is a pair here, one number per axis, where the linear layouts take a single number.
    grid->SetSpacing(node.Vector("spacing", {}));
    using Corner = GridLayoutGroup::Corner;
    grid->SetStartCorner(node.Choice("startCorner",
                                     {{"upperLeft", Corner::UpperLeft},
                                      {"upperRight", Corner::UpperRight},
                                      {"lowerLeft", Corner::LowerLeft},
                                      {"lowerRight", Corner::LowerRight}},
                                     Corner::UpperLeft));
    using Axis = GridLayoutGroup::StartAxis;
    grid->SetStartAxis(node.Choice(
        "startAxis", {{"horizontal", Axis::Horizontal}, {"vertical", Axis::Vertical}}, Axis::Horizontal));
    using Constraint = GridLayoutGroup::Constraint;
    // The count goes along with any constraint, "flexible" included, and is 2 when the template
    // names columns or rows without one.
    grid->SetConstraint(node.Choice("constraint",
                                    {{"flexible", Constraint::Flexible},
                                     {"columns", Constraint::FixedColumnCount},
                                     {"rows", Constraint::FixedRowCount}},
                                    Constraint::Flexible),
                        node.Int("constraintCount", 2));
}

void MakeContentSizeFitter(SceneObject& object, const TemplateNode& node) {
    auto fitter = object.Add<ContentSizeFitter>();
    using Fit = ContentSizeFitter::Fit;
    // Named so that both axes share one table. The array behind an initializer_list lives as long
    // as this variable, and the names in it are literals, so both calls below may read it.
    std::initializer_list<std::pair<std::string_view, Fit>> fits = {
        {"unconstrained", Fit::Unconstrained}, {"min", Fit::MinSize}, {"preferred", Fit::PreferredSize}};
    fitter->SetHorizontalFit(node.Choice("horizontal", fits, Fit::Unconstrained));
    fitter->SetVerticalFit(node.Choice("vertical", fits, Fit::Unconstrained));
}

// The type is settled in steps and set once near the end: "type" first, then "slice" over it, then
// a fill over both. So type "tiled" with slice "12" ends as Sliced with borders of 12, and adding
// a fill makes it Filled.
void MakeImage(SceneObject& object, const TemplateNode& node) {
    auto image = object.Add<UiImage>();
    // An empty path counts as no sprite, so nothing is loaded for it; the colour and the other
    // settings still apply.
    if (auto path = node.Attribute("sprite"); path && !path->empty())
        image->SetSprite(Sprites::Load(*path, node.Float("pixelsPerUnit", 100)));
    image->SetColor(node.Colour("color", Color::White()));
    image->SetRaycastTarget(node.Bool("raycast", true));
    using Type = UiImage::Type;
    Type type = node.Choice("type",
                            {{"simple", Type::Simple},
                             {"sliced", Type::Sliced},
                             {"tiled", Type::Tiled},
                             {"filled", Type::Filled}},
                            Type::Simple);
    // slice="true" slices by the sprite's own borders; numbers give the borders in sprite pixels.
    if (auto slice = node.Attribute("slice")) {
        // "true" changes the type and leaves the borders alone, while "false" changes neither, so
        // the choice made by "type" stands.
        if (*slice == "true") {
            type = Type::Sliced;
        } else if (*slice != "false") {
            auto n = node.Numbers("slice");
            if (n.size() == 1)
                image->SetBorders(SpriteBorders{n[0], n[0], n[0], n[0]});
            else if (n.size() == 4)
                image->SetBorders(SpriteBorders{n[0], n[1], n[2], n[3]});
            else
                node.Fail("slice should be true, one number or four: left,bottom,right,top");
            type = Type::Sliced;
        }
    }
    image->SetFillCenter(node.Bool("fillCenter", true));
    image->SetPixelsPerUnitMultiplier(node.Float("pixelsPerUnitMultiplier", 1));
    // Only a fill described on the node switches the type here; otherwise the result of "type" and
    // "slice" is kept.
    if (auto fill = SpriteShapes::FillOf(node)) {
        image->SetFill(*fill);
        type = Type::Filled;
    }
    image->SetType(type);
    image->SetPreserveAspect(node.Bool("preserveAspect"));
    // Last, so the size is taken once the sprite, the multiplier and the type are in place.
    if (node.Bool("nativeSize")) image->SetNativeSize();
}

void MakeLabel(SceneObject& object, const TemplateNode& node) {
    auto label = object.Add<Label>();
    if (auto name = node.Attribute("font")) {
        const Font* font = Font::Find(*name);
        // An unknown name is an error in the template, not a reason to fall back; only a missing
        // attribute keeps the label's own font.
        if (!font) node.Fail(fmt::format("no font named {}", *name));
        label->SetFont(font);
    }
    // Set before the best fit below, which takes its limits from this size when the template gives
    // none.
    label->SetFontSize(node.Float("size", label->FontSize()));
    label->SetColor(node.Colour("color", Color::White()));
    label->SetAlignment(AlignmentOf(node, "align", Alignment::UpperLeft));
    label->SetWrap(node.Bool("wrap", true));
    label->SetLineSpacing(node.Float("lineSpacing", 1));
    // With size 40 and no limits given, the text may range from 20 to 40. "minSize" and "maxSize"
    // are read only when "bestFit" is on.
    if (node.Bool("bestFit"))
        label->SetBestFit(true, node.Float("minSize", label->FontSize() / 2),
                          node.Float("maxSize", label->FontSize()));
    // Off unless asked, unlike an image, so text laid over a control does not become a raycast
    // target itself.
    label->SetRaycastTarget(node.Bool("raycast", false));
    label->SetText(node.String("text"));
    // The key's text replaces the plain text once the game's localiser is in place.
    if (auto key = node.Attribute("key")) label->SetKey(*key);
}

void MakeButton(SceneObject& object, const TemplateNode& node) {
    Interactable(*object.Add<Button>(), node);
}

void MakeToggle(SceneObject& object, const TemplateNode& node) {
    auto toggle = object.Add<Toggle>();
    Interactable(*toggle, node);
    // Only stores the names; the mark and the group are looked up in Start, when the objects
    // around the toggle can be found.
    toggle->SetPartNames(node.String("mark"), node.Bool("group"));
    // Silent, as this is the starting value and not a change. There is no group yet to object and
    // no mark to show; Start finds the mark and SetMark then shows it as the value asks.
    toggle->SetIsOn(node.Bool("on"), false);
}

void MakeToggleGroup(SceneObject& object, const TemplateNode& node) {
    // Left out, it is false: once a toggle of the group is on, tapping it again does not turn it
    // off.
    object.Add<ToggleGroup>()->SetAllowSwitchOff(node.Bool("allowSwitchOff"));
}

void MakeSlider(SceneObject& object, const TemplateNode& node) {
    auto slider = object.Add<Slider>();
    Interactable(*slider, node);
    // The range and the rounding must come before the value, which is clamped as it is set: a
    // value of 50 meant for 0 to 100 would be cut to 1 by the initial range of 0 to 1.
    slider->SetRange(node.Float("min", 0), node.Float("max", 1));
    slider->SetWholeNumbers(node.Bool("wholeNumbers"));
    using Direction = Slider::Direction;
    slider->SetDirection(node.Choice("direction",
                                     {{"leftToRight", Direction::LeftToRight},
                                      {"rightToLeft", Direction::RightToLeft},
                                      {"bottomToTop", Direction::BottomToTop},
                                      {"topToBottom", Direction::TopToBottom}},
                                     Direction::LeftToRight));
    slider->SetPartNames(node.String("fill", "Fill"), node.String("handle", "Handle"));
    // Silent, and still clamped: with a minimum of 5 and no "value", the slider starts at 5, not
    // 0.
    slider->SetValue(node.Float("value", 0), false);
}

void MakeScrollView(SceneObject& object, const TemplateNode& node) {
    auto view = object.Add<ScrollView>();
    // The parts have default names, so a template that calls its objects "Content" and "Viewport"
    // need not name them.
    view->SetPartNames(node.String("content", "Content"), node.String("viewport", "Viewport"));
    view->SetHorizontal(node.Bool("horizontal", true));
    view->SetVertical(node.Bool("vertical", true));
    using Movement = ScrollView::MovementType;
    view->SetMovementType(node.Choice("movement",
                                      {{"unrestricted", Movement::Unrestricted},
                                       {"elastic", Movement::Elastic},
                                       {"clamped", Movement::Clamped}},
                                      Movement::Elastic));
    // The feel of the scrolling falls back to the view's own numbers, so its defaults are kept in
    // one place and not repeated here.
    view->SetElasticity(node.Float("elasticity", view->Elasticity()));
    view->SetInertia(node.Bool("inertia", true));
    view->SetDecelerationRate(node.Float("deceleration", view->DecelerationRate()));
    view->SetScrollSensitivity(node.Float("sensitivity", view->ScrollSensitivity()));
}

void MakeInputField(SceneObject& object, const TemplateNode& node) {
    auto field = object.Add<InputField>();
    Interactable(*field, node);
    field->SetPartNames(node.String("textObject", "Text"), node.String("placeholder", "Placeholder"));
    // The line type and the limit are set before the text, so they are already in force when the
    // first text arrives.
    field->SetLineType(node.Bool("multiline") ? InputField::LineType::MultiLine
                                              : InputField::LineType::SingleLine);
    field->SetCharacterLimit(node.Int("limit", 0));
    // False keeps the first text from being announced as a change.
    field->SetText(node.String("text"), false);
}

void MakeEventSystem(SceneObject& object, const TemplateNode& node) {
    auto events = object.Add<EventSystem>();
    events->SetDragThreshold(node.Float("dragThreshold", events->DragThreshold()));
}

}  // namespace

/// Where an interface graphic shows on the window, cut by the masks above it, and its text; nothing when
/// it is outside every canvas, masked away, or in a group faded out.
std::optional<OnScreen::Look> LookOf(const SceneObject& object) {
    // An object without a rectangle gives null here and has no look.
    RectTransform* rect = RectTransform::On(object);
    if (!rect || !object.ActiveInHierarchy()) return std::nullopt;
    Graphic* graphic = rect->UiParts().graphic;
    // Three things must hold: there is a graphic, it is live, and a canvas lies behind it to draw
    // it.
    if (!graphic || !graphic->IsLive() || !Canvas::Of(object)) return std::nullopt;
    Rect area = rect->WorldRect();
    // Starts at the object itself and climbs to the root, so a group on the object counts as well
    // as those above it. Components that are not live neither hide nor cut.
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        for (auto& component : at->Components()) {
            if (!component->IsLive()) continue;
            // Alphas are not multiplied together: one live group at 0 hides the object, while one
            // at 0.01 leaves it counted as shown.
            if (auto* group = dynamic_cast<CanvasGroup*>(component.get()); group && group->Alpha() <= 0)
                return std::nullopt;
            // A mask cuts what lies below it, so one on the object itself is passed over. Nested
            // masks narrow the area one after another. The const_cast is there because Of takes a
            // changeable object; only its rectangle is read.
            if (at != &object && dynamic_cast<RectMask*>(component.get()))
                area = area.Intersect(RectTransform::Of(const_cast<SceneObject&>(*at)).WorldRect());
        }
    }
    // Nothing is left when the masks and the object do not overlap, or when the object has no
    // size.
    if (area.width <= 0 || area.height <= 0) return std::nullopt;
    OnScreen::Look look;
    // Turns a rectangle measured up from the bottom into one measured down from the top: on a
    // window 1080 high, y = 100 and height 50 give 1080 - 100 - 50 = 930.
    look.pixels = {area.x, float(UiSystem::ScreenSize().height) - area.y - area.height, area.width,
                   area.height};
    // Other graphics leave the text as Look made it.
    if (auto* label = dynamic_cast<Label*>(graphic)) look.text = label->Text();
    return look;
}

void RegisterUiComponents() {
    static bool lookRegistered = false;
    // The exchange returns the old flag and sets it in one step, so a second call of this function
    // does not hand LookOf over again; the templates below are registered on every call.
    if (!std::exchange(lookRegistered, true)) OnScreen::Register(LookOf);
    Templates::Register("RectTransform", MakeRectTransform);
    Templates::Register("Canvas", MakeCanvas);
    Templates::Register("CanvasScaler", MakeCanvasScaler);
    Templates::Register("CanvasGroup", MakeCanvasGroup);
    // A mask takes no attributes, so adding it is all there is to do.
    Templates::Register("RectMask", [](SceneObject& object, const TemplateNode&) { object.Add<RectMask>(); });
    Templates::Register("LayoutElement", MakeLayoutElement);
    // The element name picks the layout class; both versions of the function read the same
    // attributes.
    Templates::Register("HorizontalLayoutGroup", MakeLinearLayout<HorizontalLayoutGroup>);
    Templates::Register("VerticalLayoutGroup", MakeLinearLayout<VerticalLayoutGroup>);
    Templates::Register("GridLayoutGroup", MakeGridLayout);
    Templates::Register("ContentSizeFitter", MakeContentSizeFitter);
    Templates::Register("Image", MakeImage);
    Templates::Register("Label", MakeLabel);
    Templates::Register("Button", MakeButton);
    Templates::Register("Toggle", MakeToggle);
    Templates::Register("ToggleGroup", MakeToggleGroup);
    Templates::Register("Slider", MakeSlider);
    Templates::Register("ScrollView", MakeScrollView);
    Templates::Register("InputField", MakeInputField);
    Templates::Register("EventSystem", MakeEventSystem);
}

}  // namespace Quenvar
