#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/math/Vector.h"

namespace Quenvar {

/// One finger touching, moving or lifting; the mouse is finger 0. Positions are window pixels from the
/// top left, as the host reports them.
struct PointerEvent {
    enum class Kind : std::uint8_t { Down, Move, Up, Cancel };
    Kind kind;
    int finger;
    Vec2 pixel;
};

/// Keys that the game and the text field care about.
enum class Key : std::uint8_t { Back, Enter, Backspace, Delete, Left, Right, Home, End, Paste, Count };

/// What the player did this frame, filled by the engine from the host's events before the updates.
namespace Input {

/// This frame's pointer events, in the order they happened.
std::span<const PointerEvent> Pointers();
/// Whether the finger is down now, and where.
bool IsDown(int finger);
Vec2 FingerPixel(int finger);
/// Text typed this frame, UTF-8.
std::string_view TypedText();
/// Pasted text, for a paste key press.
std::string_view PastedText();
bool Pressed(Key key);
bool Released(Key key);
/// Scroll wheel notches this frame; positive is away from the player, and where the pointer was.
float Wheel();
Vec2 WheelPixel();

// The engine's side.
void BeginFrame();
void AddPointer(PointerEvent event);
void AddText(std::string_view text);
void SetPasted(std::string_view text);
void AddKey(Key key, bool down);
void AddWheel(float notches, Vec2 pixel);
/// Lifts every finger, as when the app loses focus.
void CancelAll();
void Reset();

}  // namespace Input
}  // namespace Quenvar
