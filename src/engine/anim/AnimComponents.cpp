/*
 * Turns a <Clips> template element into clips on the object's ClipPlayer. MakeClips walks the
 * <Clip> children, ReadClip builds each one from its keys and events, and ReadKey splits a <Key>
 * into one curve key per property. Bad input is reported through Fail on the node that holds it.
 * RegisterAnimComponents has to run before a template that uses the tag is built.
 */
#include "engine/anim/AnimComponents.h"

#include <fmt/format.h>

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Quenvar {
namespace {

Ease ReadEase(const TemplateNode& node) {
    auto name = node.Attribute("ease");
    if (!name) return Ease::Linear;
    auto ease = Easing::Parse(*name);
    if (!ease)
        node.Fail(
            fmt::format("ease=\"{}\" is not an easing (linear, quadin, backout, inoutsine, ...)", *name));
    return *ease;
}

/// One <Key>: a key for each property it sets.
void ReadKey(const TemplateNode& node, Clip& clip) {
    std::string path = node.String("path");
    float time = node.Float("time");
    if (time < 0) node.Fail("a key's time cannot be negative");
    Ease ease = ReadEase(node);
    bool any = false;
    // The properties of one <Key> land in separate curves that share its path, time and ease.
    // Components a property does not use stay 0, so a rotation of 90 is stored as {90, 0, 0, 0}.
    auto add = [&](ClipProperty property, std::array<float, 4> value) {
        clip.Key(path, property, time, value, ease);
        any = true;
    };
    if (node.Attribute("position")) {
        Vec2 v = node.Vector("position");
        add(ClipProperty::Position, {v.x, v.y});
    }
    if (node.Attribute("scale")) {
        Vec2 v = node.Vector("scale");
        add(ClipProperty::Scale, {v.x, v.y});
    }
    if (node.Attribute("rotation")) add(ClipProperty::Rotation, {node.Float("rotation")});
    if (node.Attribute("color")) {
        Color c = node.Colour("color");
        add(ClipProperty::Colour, {c.r, c.g, c.b, c.a});
    }
    if (node.Attribute("alpha")) add(ClipProperty::Alpha, {node.Float("alpha")});
    if (node.Attribute("active")) add(ClipProperty::Active, {node.Bool("active") ? 1.0f : 0.0f});
    if (!any) node.Fail("a key sets at least one of position, scale, rotation, color, alpha or active");
}

Clip ReadClip(const TemplateNode& node) {
    Clip clip;
    clip.name = node.String("name");
    if (clip.name.empty()) node.Fail("a clip needs a name");
    clip.loop = node.Bool("loop");
    clip.next = node.String("next");
    node.ForEachChild([&](const TemplateNode& child) {
        if (child.Tag() == "Key") {
            ReadKey(child, clip);
        } else if (child.Tag() == "Event") {
            std::string name = child.String("name");
            if (name.empty()) child.Fail("an event needs a name");
            clip.Event(child.Float("time"), std::move(name));
        } else {
            child.Fail(fmt::format("a clip holds <Key> and <Event>, not <{}>", child.Tag()));
        }
    });
    // Without a length the clip lasts until its last key or event.
    if (node.Attribute("length")) {
        float length = node.Float("length");
        if (length < 0) node.Fail("a clip's length cannot be negative");
        // Set after the children are read, since each key and event grows the length. A last key
        // at 0.4 with length="0.3" gives a clip that ends at 0.3.
        clip.length = length;
    }
    return clip;
}

void MakeClips(SceneObject& object, const TemplateNode& node) {
    auto player = object.Get<ClipPlayer>();
    // An existing player is kept, so a second <Clips> adds to its clips, but the speed and
    // real-time settings below are overwritten by the later element.
    if (!player) player = object.Add<ClipPlayer>();
    node.ForEachChild([&](const TemplateNode& child) {
        if (child.Tag() != "Clip") child.Fail(fmt::format("<Clips> holds <Clip>, not <{}>", child.Tag()));
        player->AddClip(ReadClip(child));
    });
    // Checked once the clips are in, so it may name one declared anywhere in this element or one
    // the player already had.
    if (auto play = node.Attribute("play")) {
        if (!player->Find(*play)) node.Fail(fmt::format("play=\"{}\" names no clip here", *play));
        player->SetPlayOnStart(std::string(*play));
    }
    player->SetRealTime(node.Bool("realTime"));
    player->SetSpeed(node.Float("speed", 1));
}

}  // namespace

void RegisterAnimComponents() {
    Templates::Register("Clips", MakeClips);
}

}  // namespace Quenvar
