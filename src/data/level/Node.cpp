/*
 * Matches notes of equal kind whose place and length each differ by under 0.05.
 */
#include "data/level/Node.h"

#include <cmath>

namespace Quenvar::Music {

bool Node::Compare(const Node& other) const {
    return type == other.type && std::fabs(posY - other.posY) < SameNoteTolerance &&
           std::fabs(size - other.size) < SameNoteTolerance;
}

}  // namespace Quenvar::Music
