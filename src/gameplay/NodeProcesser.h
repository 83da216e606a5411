#pragma once

#include "data/level/Node.h"

namespace Quenvar::Music {

/// One row of a level before it is laid out: its note, whether an equal note was merged into it (the row
/// then has two true tiles), and whether a gift box rides on one of its free lanes.
struct NodeProcesser {
    NodeProcesser() = default;
    NodeProcesser(Node node, bool isDuplicate, bool hasGift)
        : node(node), isDuplicate(isDuplicate), hasGift(hasGift) {}

    Node node;
    bool isDuplicate = false;
    bool hasGift = false;
};

}  // namespace Quenvar::Music
