#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "support/FakeHost.h"

namespace Quenvar {

/// Keeps what the last frame drew: its commands in drawing order, with their clips.
class RecordingRenderer : public ListRenderer {
public:
    struct Drawn {
        std::uint64_t key;
        PixelRect clip;
        std::uint32_t triangles;
    };
    std::vector<Drawn> drawn;

    void Draw(DrawList& list) override {
        ListRenderer::Draw(list);
        drawn.clear();
        for (std::uint32_t index : list.SortedOrder()) {
            const auto& command = list.Commands()[index];
            drawn.push_back({command.key, list.Clip(command.clip), command.indexCount / 3});
        }
    }
};

/// A fake host whose screen size a test chooses, which records what it draws and whether it shows the
/// text input.
class SizedHost : public FakeHost {
public:
    Size size{720, 1280};
    RecordingRenderer recorder;
    bool textInput = false;
    std::string clipboard;

    Size PixelSize() const override { return size; }
    Renderer& Graphics() override { return recorder; }
    void Present() override { recorder.DrawFrame(); }
    void SetTextInput(bool on) override { textInput = on; }
    std::string ClipboardText() override { return clipboard; }
};

/// An engine on a sized host with an event system, and helpers to build interface trees and to drive
/// fingers through the host, as a player would.
class UiTest : public testing::Test {
protected:
    SizedHost host;

    UiTest() {
        Engine::Start(host);
        SceneObject::Create("EventSystem")->Add<EventSystem>();
    }
    ~UiTest() override { Engine::Stop(); }

    void Frame() { Engine::RunFrame(1.0 / 60); }
    void RunFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) Frame();
    }

    /// A canvas over the whole screen, scaled to the 720×1280 reference when `match` is given.
    Ref<SceneObject> MakeCanvas(std::optional<float> match = std::nullopt, int sortOrder = 0) {
        auto object = SceneObject::Create("Canvas");
        if (match) object->Add<CanvasScaler>()->SetMatchWidthOrHeight(*match);
        object->Add<Canvas>()->SetSortOrder(sortOrder);
        return object;
    }

    /// A box of `size` at `position` from its parent's centre.
    static Ref<SceneObject> Box(std::string name, Ref<SceneObject> parent, Vec2 size, Vec2 position = {}) {
        auto object = SceneObject::Create(std::move(name), parent);
        RectTransform& rect = RectTransform::Of(*object);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object;
    }

    /// A box that takes pointers.
    static Ref<SceneObject> Target(std::string name, Ref<SceneObject> parent, Vec2 size, Vec2 position = {}) {
        auto object = Box(std::move(name), parent, size, position);
        object->Add<UiImage>();
        return object;
    }

    /// Window pixels (from the top left) of a point in interface space.
    Vec2 Pixel(Vec2 screen) const { return {screen.x, float(host.size.height) - screen.y}; }
    static Vec2 CentrePixel(const SceneObject& object) {
        return UiSystem::WindowRect(*RectTransform::On(object)).Center();
    }

    void Send(HostEvent::Kind kind, int finger, Vec2 pixel) {
        HostEvent event;
        event.kind = kind;
        event.finger = finger;
        event.x = pixel.x;
        event.y = pixel.y;
        host.events.push_back(event);
    }
    void Down(int finger, Vec2 pixel) { Send(HostEvent::Kind::PointerDown, finger, pixel); }
    void Move(int finger, Vec2 pixel) { Send(HostEvent::Kind::PointerMove, finger, pixel); }
    void Up(int finger, Vec2 pixel) { Send(HostEvent::Kind::PointerUp, finger, pixel); }
    void Tap(Vec2 pixel) {
        Down(0, pixel);
        Frame();
        Up(0, pixel);
        Frame();
    }
    /// Text from the keyboard, as the host hands it over, then a frame.
    void Type(std::string_view typed) {
        HostEvent event;
        event.kind = HostEvent::Kind::Text;
        event.text = std::string(typed);
        host.events.push_back(event);
        Frame();
    }
    /// A key pressed and let go, then a frame.
    void Press(Key key) {
        HostEvent down;
        down.kind = HostEvent::Kind::KeyDown;
        down.key = int(key);
        host.events.push_back(down);
        HostEvent up = down;
        up.kind = HostEvent::Kind::KeyUp;
        host.events.push_back(up);
        Frame();
    }
    /// A finger pressed at `from`, moved to `to` over `frames` frames, and held there.
    void DragTo(int finger, Vec2 from, Vec2 to, int frames) {
        Down(finger, from);
        Frame();
        for (int i = 1; i <= frames; ++i) {
            Move(finger, Lerp(from, to, float(i) / float(frames)));
            Frame();
        }
    }
};

}  // namespace Quenvar
