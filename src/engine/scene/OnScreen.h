#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/math/Rect.h"

namespace Quenvar {

class SceneObject;

/// What an object shows, as a player sees it: where on the window, in pixels from the top left (so `y`
/// grows downwards here), and the text it reads, if any. The drawing and interface layers each answer for
/// their own components; tests and tools ask without knowing which.
namespace OnScreen {

struct Look {
    Rect pixels;
    std::optional<std::string> text;
};

/// Answers for the objects whose components it knows, and nothing for the rest.
using Provider = std::function<std::optional<Look>(const SceneObject& object)>;

void Register(Provider provider);
/// The first answer of the providers, in the order registered.
std::optional<Look> Of(const SceneObject& object);

}  // namespace OnScreen
}  // namespace Quenvar
