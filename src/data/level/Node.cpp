#include "data/level/Node.h"

#include <cmath>

namespace Quenvar::Music {
namespace {

/// Notes closer than this, in song seconds, are taken for one.
constexpr float SameNoteTolerance = 0.05f;

}  // namespace

bool Node::Compare(const Node& other) const {
    return type == other.type && std::fabs(posY - other.posY) < SameNoteTolerance &&
           std::fabs(size - other.size) < SameNoteTolerance;
}

}  // namespace Quenvar::Music
