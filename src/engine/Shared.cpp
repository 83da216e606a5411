/*
 * Keeps the cleanups as a stack and empties it at shutdown, freeing retired objects before the
 * first and after each.
 */
#include "engine/Shared.h"

#include <vector>

#include "engine/scene/Ref.h"

namespace Quenvar {
namespace {

std::vector<std::function<void()>> cleanups;

}  // namespace

void AtShutdown(std::function<void()> cleanup) {
    cleanups.push_back(std::move(cleanup));
}

void RunShutdown() {
    FreeRetired();
    while (!cleanups.empty()) {
        // Taken off before it runs, so a cleanup registered meanwhile runs next.
        auto cleanup = std::move(cleanups.back());
        cleanups.pop_back();
        cleanup();
        FreeRetired();
    }
}

}  // namespace Quenvar
