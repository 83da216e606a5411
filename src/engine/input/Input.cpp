/*
 * Gathers input events into one shared state that the rest of the frame reads through plain
 * queries. `BeginFrame` drops the last frame's events, so new ones must be added after it and
 * before they are read. Held fingers, their positions, the pasted text and the wheel's pixel
 * outlast the frame.
 */
#include "engine/input/Input.h"

#include <array>
#include <string>
#include <vector>

namespace Quenvar::Input {
namespace {

constexpr int MaxFingers = 10;

struct State {
    std::vector<PointerEvent> pointers;
    std::array<bool, MaxFingers> down{};
    std::array<Vec2, MaxFingers> at{};
    std::string text;
    std::string pasted;
    std::array<bool, std::size_t(Key::Count)> pressed{};
    std::array<bool, std::size_t(Key::Count)> released{};
    float wheel = 0;
    Vec2 wheelPixel;
};

State state;

bool Known(int finger) {
    return finger >= 0 && finger < MaxFingers;
}

}  // namespace

// A view into the live list: adding a pointer event or beginning a frame can invalidate it.
std::span<const PointerEvent> Pointers() {
    return state.pointers;
}

bool IsDown(int finger) {
    return Known(finger) && state.down[std::size_t(finger)];
}

Vec2 FingerPixel(int finger) {
    return Known(finger) ? state.at[std::size_t(finger)] : Vec2{};
}

std::string_view TypedText() {
    return state.text;
}

std::string_view PastedText() {
    return state.pasted;
}

// The key indexes the array unchecked, so it must be below `Key::Count`.
bool Pressed(Key key) {
    return state.pressed[std::size_t(key)];
}

bool Released(Key key) {
    return state.released[std::size_t(key)];
}

float Wheel() {
    return state.wheel;
}

Vec2 WheelPixel() {
    return state.wheelPixel;
}

void BeginFrame() {
    // clear() keeps the buffers, so a quiet frame allocates nothing.
    state.pointers.clear();
    state.text.clear();
    state.pressed = {};
    state.released = {};
    state.wheel = 0;
}

void AddPointer(PointerEvent event) {
    if (!Known(event.finger)) return;
    auto finger = std::size_t(event.finger);
    // A lift for a finger that is not down, or a second press, comes from lost events: keep pairs whole.
    if (event.kind == PointerEvent::Kind::Down && state.down[finger])
        state.pointers.push_back({PointerEvent::Kind::Up, event.finger, state.at[finger]});
    if (event.kind != PointerEvent::Kind::Down && !state.down[finger]) return;
    // A move gets here only for a finger already down, so it keeps it down; any other kind but a
    // press lifts it. A second press of finger 2 thus queues an Up at its old position, then the
    // new Down.
    state.down[finger] = event.kind == PointerEvent::Kind::Down || event.kind == PointerEvent::Kind::Move;
    state.at[finger] = event.pixel;
    state.pointers.push_back(event);
}

void AddText(std::string_view text) {
    state.text += text;
}

void SetPasted(std::string_view text) {
    state.pasted = text;
}

// Presses and releases are kept apart, so a key tapped within one frame reports both.
void AddKey(Key key, bool down) {
    (down ? state.pressed : state.released)[std::size_t(key)] = true;
}

// Notches add up over the frame, 1 and then -0.5 giving 0.5, while the last pixel wins.
void AddWheel(float notches, Vec2 pixel) {
    state.wheel += notches;
    state.wheelPixel = pixel;
}

// Ends each held finger at its last position; a late lift for it is then ignored by `AddPointer`.
void CancelAll() {
    for (int finger = 0; finger < MaxFingers; ++finger) {
        if (!state.down[std::size_t(finger)]) continue;
        state.pointers.push_back({PointerEvent::Kind::Cancel, finger, state.at[std::size_t(finger)]});
        state.down[std::size_t(finger)] = false;
    }
}

// Held fingers are forgotten too, with no Up or Cancel queued for them.
void Reset() {
    state = {};
}

}  // namespace Quenvar::Input
