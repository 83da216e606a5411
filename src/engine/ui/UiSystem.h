#pragma once

#include <vector>

#include "engine/host/Host.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

namespace Quenvar {

class Canvas;
class EventSystem;
class LayoutGroup;
class RectTransform;
class SceneObject;

/// Something of the interface that animates for a moment (a button sinking, a caret blinking) and wants
/// a call each frame only while it does.
class UiTicker {
public:
    virtual ~UiTicker() = default;
    /// Returns false once it has nothing more to do.
    virtual bool Tick(float unscaledDelta) = 0;
};

/// The interface's part of the frame: it knows the live canvases, layout groups and event systems, and
/// runs, in the engine's stages, the pointer events (before the updates), the layout (after the updates
/// and again before drawing), the short animations, and the drawing of the canvases after the world.
///
/// It comes into being with the first interface component of a run and ends with the engine.
class UiSystem {
public:
    static UiSystem& Get();
    UiSystem();
    UiSystem(const UiSystem&) = delete;

    /// The screen in pixels; 720×1280 when no engine is running, as in a test of layout alone.
    static Host::Size ScreenSize();
    /// A window pixel (from the top left, Y down) in interface space (from the bottom left, Y up).
    static Vec2 PixelToScreen(Vec2 pixel);
    /// Where a rectangle shows, in window pixels from the top left: what a test driver reports and taps.
    static Rect WindowRect(const RectTransform& rect);

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    /// The canvases that draw on their own, bottom first: by sort order, then by their place in the tree
    /// (objects kept across loads above the scene's).
    const std::vector<Canvas*>& Layers();

    void AddLayoutGroup(LayoutGroup* group);
    void RemoveLayoutGroup(LayoutGroup* group);
    void CheckLayoutGroups();

    void AddEventSystem(EventSystem* system);
    void RemoveEventSystem(EventSystem* system);
    /// The event system that takes the pointers: the first live one.
    EventSystem* CurrentEventSystem() const;

    /// Calls `ticker` each frame until it returns false. `owner` is the component it belongs to.
    void StartTicking(Owner owner, UiTicker* ticker);

    /// Everything that hit testing and drawing need: canvases fitted to the screen, layout done.
    void Prepare();

private:
    void BeforeUpdate();
    void BeforeDraw();
    void Draw();

    std::vector<Canvas*> canvases;
    std::vector<Canvas*> layers;
    bool layersDirty = true;
    bool noRenderer = false;
    std::vector<LayoutGroup*> layoutGroups;
    std::vector<EventSystem*> eventSystems;
    struct Ticking {
        Owner owner;
        UiTicker* ticker;
    };
    std::vector<Ticking> ticking;
    std::vector<Ticking> tickingNow;
};

}  // namespace Quenvar
