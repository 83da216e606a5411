/*
 * Asks registered providers in turn what an object shows, and stops at the first answer.
 */
#include "engine/scene/OnScreen.h"

#include <vector>

namespace Quenvar::OnScreen {
namespace {

// Built on first use, so static initialisers elsewhere may register.
std::vector<Provider>& Providers() {
    static std::vector<Provider> providers;
    return providers;
}

}  // namespace

void Register(Provider provider) {
    Providers().push_back(std::move(provider));
}

std::optional<Look> Of(const SceneObject& object) {
    for (auto& provider : Providers())
        if (auto look = provider(object)) return look;
    return std::nullopt;
}

}  // namespace Quenvar::OnScreen
