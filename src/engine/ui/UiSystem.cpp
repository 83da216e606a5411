#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Shared.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace Quenvar {

UiSystem& UiSystem::Get() {
    return Shared<UiSystem>();
}

UiSystem::UiSystem() {
    if (!Engine::IsRunning()) return;
    Engine::AddSystem(Engine::Stage::BeforeUpdate, [] { Get().BeforeUpdate(); });
    Engine::AddSystem(Engine::Stage::AfterUpdate, [] { Layout::RebuildDirty(); });
    Engine::AddSystem(Engine::Stage::BeforeDraw, [] { Get().BeforeDraw(); });
    Engine::AddSystem(Engine::Stage::Draw, [] { Get().Draw(); });
}

Host::Size UiSystem::ScreenSize() {
    if (!Engine::IsRunning()) return {720, 1280};
    return Engine::CurrentHost().PixelSize();
}

Vec2 UiSystem::PixelToScreen(Vec2 pixel) {
    return {pixel.x, float(ScreenSize().height) - pixel.y};
}

Rect UiSystem::WindowRect(const RectTransform& rect) {
    Rect screen = rect.WorldRect();
    return {screen.x, float(ScreenSize().height) - screen.y - screen.height, screen.width, screen.height};
}

void UiSystem::AddCanvas(Canvas* canvas) {
    canvases.push_back(canvas);
    layersDirty = true;
}

void UiSystem::RemoveCanvas(Canvas* canvas) {
    std::erase(canvases, canvas);
    layersDirty = true;
}

const std::vector<Canvas*>& UiSystem::Layers() {
    if (layersDirty) {
        layers.clear();
        for (Canvas* canvas : canvases)
            if (canvas->IsLayer()) layers.push_back(canvas);
        // Tree keys differ between canvases, so the order is total and a plain sort (which needs no buffer)
        // will do.
        std::sort(layers.begin(), layers.end(),
                  [](const Canvas* a, const Canvas* b) { return a->DrawsBefore(*b); });
        layersDirty = false;
    }
    return layers;
}

void UiSystem::AddLayoutGroup(LayoutGroup* group) {
    layoutGroups.push_back(group);
}

void UiSystem::RemoveLayoutGroup(LayoutGroup* group) {
    std::erase(layoutGroups, group);
}

void UiSystem::CheckLayoutGroups() {
    // By index: checking may resolve rectangles, which never adds or removes groups, but stay safe.
    for (std::size_t i = 0; i < layoutGroups.size(); ++i) layoutGroups[i]->CheckForChanges();
}

void UiSystem::AddEventSystem(EventSystem* system) {
    eventSystems.push_back(system);
}

void UiSystem::RemoveEventSystem(EventSystem* system) {
    std::erase(eventSystems, system);
}

EventSystem* UiSystem::CurrentEventSystem() const {
    return eventSystems.empty() ? nullptr : eventSystems.front();
}

void UiSystem::StartTicking(Owner owner, UiTicker* ticker) {
    for (auto& entry : ticking)
        if (entry.ticker == ticker && entry.owner == owner) return;
    ticking.push_back({owner, ticker});
}

namespace {

/// Brings every rectangle below `object` up to date, so that scene positions are right for anything that
/// reads them (a reward flying from a button, a tween) and not only for what draws.
void ResolveBelow(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) return;
    if (RectTransform* rect = RectTransform::On(object)) rect->Resolve();
    for (SceneObject* child : object.Children()) ResolveBelow(*child);
}

}  // namespace

void UiSystem::Prepare() {
    for (std::size_t i = 0; i < canvases.size(); ++i) canvases[i]->Refresh();
    layersDirty = true;
    Layout::RebuildDirty();
    for (Canvas* canvas : canvases)
        if (canvas->IsRoot()) ResolveBelow(canvas->Object());
}

void UiSystem::BeforeUpdate() {
    if (auto* events = CurrentEventSystem()) {
        Prepare();
        events->Process();
    }
}

void UiSystem::BeforeDraw() {
    Prepare();
    if (ticking.empty()) return;
    std::swap(ticking, tickingNow);
    float delta = Time::UnscaledDelta();
    for (auto& entry : tickingNow) {
        if (!entry.owner.IsAlive()) continue;
        bool more = true;
        Contain("interface animation", [&] { more = entry.ticker->Tick(delta); });
        if (more && entry.owner.IsAlive()) StartTicking(entry.owner, entry.ticker);
    }
    tickingNow.clear();
}

namespace {

/// Whether two rectangles share some area; touching edges do not count, as nothing of either shows there.
bool Meet(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

PixelRect ToPixelRect(Rect screen, float screenHeight) {
    int left = int(std::floor(screen.x)), right = int(std::ceil(screen.x + screen.width));
    int top = int(std::floor(screenHeight - (screen.y + screen.height)));
    int bottom = int(std::ceil(screenHeight - screen.y));
    return {left, top, right - left, bottom - top};
}

/// Adds each graphic that shows to the list, under its mask's clip.
struct DrawVisitor : CanvasVisitor {
    UiDrawContext& context;
    Rect screen;
    float screenHeight;
    bool clipPushed = false;
    Rect clip;
    EdgeFade fade;

    DrawVisitor(UiDrawContext& context, Rect screen)
        : context(context), screen(screen), screenHeight(screen.height) {}

    void Visit(Graphic& graphic, const CanvasWalkState& state) override {
        if (state.alpha <= 0) return;
        Rect area = graphic.Transform().WorldRect();
        // What lies off screen, or outside its mask, costs nothing.
        if (!Meet(area, screen) || (state.clipped && !Meet(area, state.clip))) return;
        if (state.clipped != clipPushed || (state.clipped && !(state.clip == clip))) {
            if (clipPushed) context.List().PopClip();
            clipPushed = state.clipped;
            clip = state.clip;
            if (clipPushed) context.List().PushClip(ToPixelRect(clip, screenHeight));
        }
        EdgeFade wanted;
        if (state.fadeWidth > 0)
            wanted = {state.fadeArea.x, state.fadeArea.x + state.fadeArea.width, state.fadeWidth};
        if (!(wanted == fade)) context.List().SetEdgeFade(fade = wanted);
        graphic.Draw(context, state.alpha);
    }

    void Finish() {
        if (clipPushed) context.List().PopClip();
        clipPushed = false;
        if (fade.width > 0) context.List().SetEdgeFade(fade = {});
    }
};

}  // namespace

void UiSystem::Draw() {
    if (noRenderer) return;
    Renderer* renderer = nullptr;
    try {
        renderer = &Engine::CurrentHost().Graphics();
    } catch (const std::logic_error&) {
        // A host that draws nothing (as in tests of logic alone) says so once; the interface still works.
        noRenderer = true;
        return;
    }
    const auto& drawn = Layers();
    if (drawn.empty()) return;
    Host::Size size = ScreenSize();
    DrawList& list = renderer->Frame();
    std::uint64_t key = list.CurrentSortKey();
    UiDrawContext context(list, float(size.height));
    DrawVisitor visitor(context, {0, 0, float(size.width), float(size.height)});
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // Each canvas is an overlay pass of its own, above the world and the canvases below it.
        list.SetSortKey(SortKey::Overlay(int(std::min<std::size_t>(i, 127))));
        context.SetCanvasScale(drawn[i]->ScaleFactor());
        drawn[i]->Walk(visitor);
        visitor.Finish();
    }
    list.SetSortKey(key);
}

}  // namespace Quenvar
