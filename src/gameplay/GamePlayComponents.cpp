/*
 * Registers a builder under each template node name; a builder adds one component to the object
 * and fills it from the node's attributes. Tiles get their pictures through SpritesOf, zones get a
 * trigger type, and components without attributes share Plain. Unusable attributes are reported
 * through the node's Fail when the builder runs, not at registration.
 */
#include "gameplay/GamePlayComponents.h"

#include <string>
#include <vector>

#include "engine/render/Sprites.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "gameplay/BackgroundScript.h"
#include "gameplay/ClampCamera.h"
#include "gameplay/ClampComboCheck.h"
#include "gameplay/FxTap.h"
#include "gameplay/FxTapPool.h"
#include "gameplay/GiftTile.h"
#include "gameplay/LongTile.h"
#include "gameplay/ShortTile.h"
#include "gameplay/TileTriggerController.h"

namespace Quenvar::Music {
namespace {

/// The pictures named in a comma-separated list, each with the node's slice and scale.
std::vector<Sprite> SpritesOf(const TemplateNode& node, std::string_view attribute) {
    std::vector<Sprite> sprites;
    std::string list = node.String(attribute);
    float pixelsPerUnit = node.Float("pixelsPerUnit", 100);
    float slice = node.Float("slice", 0);
    Vec2 pivot = node.Vector("pivot", {0.5f, 0.5f});
    std::size_t at = 0;
    while (at < list.size()) {
        // For "a,b" the first pass finds the comma at 1, takes "a" and moves on to 2. The second
        // finds none, takes "b" and sets the position to the list's size, which ends the loop.
        std::size_t comma = list.find(',', at);
        std::string path = list.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        at = comma == std::string::npos ? list.size() : comma + 1;
        // An empty entry is dropped and leaves no gap: "a,,b" gives two pictures, with "b" at
        // index 1.
        if (path.empty()) continue;
        Sprite sprite = Sprites::Load(path, pixelsPerUnit, pivot);
        sprite.border = {slice, slice, slice, slice};
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

template <class T>
void MakeTile(SceneObject& object, const TemplateNode& node) {
    auto tile = object.Add<T>();
    tile->bodySprites = SpritesOf(node, "skins");
    tile->tappedSprites = SpritesOf(node, "tapped");
    // Only the body pictures are required; a tile with an empty tapped list passes.
    if (tile->bodySprites.empty()) node.Fail("a tile needs skins=\"...\": one body picture per skin");
}

void MakeZone(SceneObject& object, const TemplateNode& node) {
    std::string type = node.String("type", "combo");
    // The mapping below treats whatever is not "bottom" as a combo zone, so a misspelt type has to
    // be caught first.
    if (type != "combo" && type != "bottom") node.Fail("type should be \"combo\" or \"bottom\"");
    object.Add<TileTriggerController>(type == "bottom" ? TriggerType::BottomCheck : TriggerType::ComboCheck);
}

template <class T>
void Plain(SceneObject& object, const TemplateNode&) {
    object.Add<T>();
}

}  // namespace

void RegisterGamePlayComponents() {
    Templates::Register("ShortTile", MakeTile<ShortTile>);
    Templates::Register("LongTile", MakeTile<LongTile>);
    Templates::Register("GiftTile", Plain<GiftTile>);
    Templates::Register("FxTap", Plain<FxTap>);
    Templates::Register("FxTapPool", [](SceneObject& object, const TemplateNode& node) {
        std::string prefab = node.String("prefab");
        // The pool instantiates this template in its Awake, so an empty name is reported here,
        // where the node at fault is known.
        if (prefab.empty()) node.Fail("a tap pool needs prefab=\"...\": the burst's template");
        object.Add<FxTapPool>(std::move(prefab));
    });
    Templates::Register("TileTriggerController", MakeZone);
    Templates::Register("BackgroundScript", Plain<BackgroundScript>);
    Templates::Register("ClampCamera", Plain<ClampCamera>);
    Templates::Register("ClampComboCheck", Plain<ClampComboCheck>);
}

}  // namespace Quenvar::Music
