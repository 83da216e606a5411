/*
 * Turns the attributes of template nodes into live cameras, sprites, texts, particle systems and
 * clips. Registration ties an element name to a factory, which gets the object to build on and the
 * node to read, adds the component and then sets it up. Small readers for ranges, corners, sprites
 * and text styles are shared or kept apart from the factories, and drawables finish with the same
 * sorting attributes. A missing attribute mostly falls back to the component's own default, while
 * a malformed one is reported through the node's `Fail`.
 */
#include "engine/render/RenderComponents.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawablesOnScreen.h"
#include "engine/render/Font.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RectClip.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Quenvar {
namespace {

/// "min,max", or one number for both.
ParticleSystem::Range RangeOf(const TemplateNode& node, std::string_view name,
                              ParticleSystem::Range fallback) {
    // An absent attribute and a malformed one are kept apart: only absence gives the fallback. "2"
    // becomes the range 2 to 2, "1,3" becomes 1 to 3, and three numbers go to `Fail`, which has to
    // end the call because no range is returned after it.
    if (!node.Attribute(name)) return fallback;
    auto numbers = node.Numbers(name);
    if (numbers.size() == 1) return {numbers[0], numbers[0]};
    if (numbers.size() == 2) return {numbers[0], numbers[1]};
    node.Fail(fmt::format("{} should be one number or two (min,max)", name));
}

/// "left,bottom,right,top" as a rectangle from its corners.
std::optional<Rect> CornersOf(const TemplateNode& node, std::string_view name) {
    if (!node.Attribute(name)) return std::nullopt;
    auto n = node.Numbers(name);
    // The corners below are read by index, so this count must hold before them. An absent
    // attribute has already returned nothing, which lets callers leave the component's own
    // rectangle alone.
    if (n.size() != 4) node.Fail(fmt::format("{} should be four numbers: left,bottom,right,top", name));
    return Rect::FromCorners({n[0], n[1]}, {n[2], n[3]});
}

// Each fallback is the drawable's present value, so a node that names none of the three attributes
// leaves the drawing order as it was.
void DrawOrder(Drawable& drawable, const TemplateNode& node) {
    drawable.SetSortingLayer(node.Int("sortingLayer", drawable.SortingLayer()));
    drawable.SetOrderInLayer(node.Int("order", drawable.OrderInLayer()));
    drawable.SetLayer(node.Int("layer", drawable.Layer()));
}

// Serves sprite renderers and particle systems alike, so both accept `pixelsPerUnit`, `pivot` and
// `slice` beside `sprite`. One slice number is used for all four borders: "8" means the same as
// "8,8,8,8".
Sprite SpriteOf(const TemplateNode& node) {
    Sprite sprite = Sprites::Load(node.String("sprite"), node.Float("pixelsPerUnit", 100),
                                  node.Vector("pivot", {0.5f, 0.5f}));
    if (node.Attribute("slice")) {
        auto n = node.Numbers("slice");
        if (n.size() == 1)
            sprite.border = {n[0], n[0], n[0], n[0]};
        else if (n.size() == 4)
            sprite.border = {n[0], n[1], n[2], n[3]};
        else
            node.Fail("slice should be one number or four: left,bottom,right,top");
    }
    return sprite;
}

void MakeCamera(SceneObject& object, const TemplateNode& node) {
    auto camera = object.Add<Camera>();
    camera->SetOrthographicSize(node.Float("size", camera->OrthographicSize()));
    camera->SetBackground(node.Colour("background", camera->Background()));
    camera->SetClearMode(node.Choice(
        "clear", {{"solid", Camera::Clearing::SolidColor}, {"nothing", Camera::Clearing::Nothing}},
        camera->ClearMode()));
    // The default of -1 turns into a mask with all 32 bits set, so a camera without the attribute
    // culls no layer by its mask. A mask of 5 has only bits 0 and 2 set.
    camera->SetCullingMask(std::uint32_t(node.Int("mask", -1)));
    camera->SetDepth(node.Float("depth", 0));
    if (auto viewport = CornersOf(node, "viewport")) camera->SetViewport(*viewport);
    // Acts only on a true value: `main` set to false does not take the mark away from a camera.
    if (node.Bool("main")) camera->MarkMain();
}

void MakeSpriteRenderer(SceneObject& object, const TemplateNode& node) {
    // The sprite goes in at construction because the default for `size` below is read back from
    // it. Without a `sprite` attribute the renderer starts with an empty `Sprite`.
    auto renderer = object.Add<SpriteRenderer>(node.Attribute("sprite") ? SpriteOf(node) : Sprite{});
    renderer->SetTint(node.Colour("color", Color::White()));
    renderer->SetFlip(node.Bool("flipX"), node.Bool("flipY"));
    using Mode = SpriteRenderer::DrawMode;
    renderer->SetMode(node.Choice(
        "mode", {{"simple", Mode::Simple}, {"sliced", Mode::Sliced}, {"tiled", Mode::Tiled}}, Mode::Simple));
    // A node without `size` gets the sprite's own size, whatever mode was chosen above.
    renderer->SetSize(node.Vector("size", renderer->GetSprite().Size()));
    if (auto fill = SpriteShapes::FillOf(node)) renderer->SetFill(*fill);
    DrawOrder(*renderer, node);
}

TextStyle StyleOf(const TemplateNode& node) {
    TextStyle style;
    if (node.Attribute("font")) {
        style.font = Font::Find(node.String("font"));
        // A misspelt font name is an error, while leaving the attribute out keeps the style's
        // default font.
        if (!style.font) node.Fail(fmt::format("no font named {}", node.String("font")));
    }
    style.size = node.Float("size", 0.4f);
    style.lineSpacing = node.Float("lineSpacing", 1);
    style.align = node.Choice(
        "align", {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}},
        TextAlign::Center);
    style.verticalAlign = node.Choice("valign",
                                      {{"top", TextVerticalAlign::Top},
                                       {"middle", TextVerticalAlign::Middle},
                                       {"bottom", TextVerticalAlign::Bottom}},
                                      TextVerticalAlign::Middle);
    style.wrap = node.Bool("wrap", true);
    style.bestFit = node.Bool("bestFit");
    // Both limits come from the size just read, so `size` has to be set first. With size 0.4 and
    // no limits given the range is 0.2 to 0.4, which lets a best fit shrink the text but not grow
    // it past its stated size.
    style.minSize = node.Float("minSize", style.size / 2);
    style.maxSize = node.Float("maxSize", style.size);
    return style;
}

void MakeTextRenderer(SceneObject& object, const TemplateNode& node) {
    auto text = object.Add<TextRenderer>();
    text->SetStyle(StyleOf(node));
    // The text's extent is read from `box`, because `size` on the same node already means the
    // letter size in `StyleOf`.
    text->SetBox(node.Vector("box", text->Box()));
    text->SetText(node.String("text"));
    text->SetTint(node.Colour("color", Color::White()));
    DrawOrder(*text, node);
}

void MakeParticleSystem(SceneObject& object, const TemplateNode& node) {
    // Unlike the other factories, this one gathers everything before adding the component, since
    // the settings are handed over at construction. Reading starts from the defaults in
    // `Settings`, so each absent attribute but `color2` keeps its own.
    ParticleSystem::Settings s;
    s.duration = node.Float("duration", s.duration);
    s.looping = node.Bool("looping", s.looping);
    s.playOnAwake = node.Bool("playOnAwake", s.playOnAwake);
    s.maxParticles = node.Int("maxParticles", s.maxParticles);
    s.rate = node.Float("rate", s.rate);
    if (node.Attribute("burst")) {
        // "count" or "count,time" or "count,time,cycles,interval"
        auto n = node.Numbers("burst");
        // Numbers left off the end keep the defaults of `Burst`: "30,0.5" sets the count to 30 and
        // the time to 0.5, and leaves cycles and interval alone.
        ParticleSystem::Burst burst;
        burst.count = int(n[0]);
        if (n.size() > 1) burst.time = n[1];
        if (n.size() > 2) burst.cycles = int(n[2]);
        if (n.size() > 3) burst.interval = n[3];
        s.bursts.push_back(burst);
    }
    s.lifetime = RangeOf(node, "lifetime", s.lifetime);
    s.speed = RangeOf(node, "speed", s.speed);
    s.size = RangeOf(node, "size", s.size);
    s.rotation = RangeOf(node, "rotation", s.rotation);
    s.spin = RangeOf(node, "spin", s.spin);
    s.startColor = node.Colour("color", s.startColor);
    // Falls back to the first colour as just read, not to its own default, so it must come after
    // that line. A node with only `color` then has two equal colours and shows no mixture.
    s.startColorOther = node.Colour("color2", s.startColor);
    s.colorAtDeath = node.Colour("colorAtDeath", s.colorAtDeath);
    s.sizeAtDeath = node.Float("sizeAtDeath", s.sizeAtDeath);
    s.direction = node.Vector("direction", s.direction);
    s.spread = node.Float("spread", s.spread);
    s.radius = node.Float("radius", s.radius);
    s.gravity = node.Vector("gravity", s.gravity);
    s.drag = node.Float("drag", s.drag);
    s.space = node.Choice(
        "space", {{"world", ParticleSystem::Space::World}, {"local", ParticleSystem::Space::Local}}, s.space);
    if (node.Attribute("sprite")) s.sprite = SpriteOf(node);
    // The settings are moved into the component, so `s` must not be read after this.
    auto particles = object.Add<ParticleSystem>(std::move(s));
    DrawOrder(*particles, node);
}

void MakeRectClip(SceneObject& object, const TemplateNode& node) {
    auto clip = object.Add<RectClip>();
    // Without `area` the clip keeps its default square, from -1 to 1 both ways around the object's
    // origin.
    if (auto area = CornersOf(node, "area")) clip->SetArea(*area);
}

}  // namespace

void RegisterRenderComponents() {
    RegisterDrawablesOnScreen();
    Templates::Register("Camera", MakeCamera);
    Templates::Register("SpriteRenderer", MakeSpriteRenderer);
    Templates::Register("TextRenderer", MakeTextRenderer);
    Templates::Register("ParticleSystem", MakeParticleSystem);
    Templates::Register("RectClip", MakeRectClip);
}

}  // namespace Quenvar
