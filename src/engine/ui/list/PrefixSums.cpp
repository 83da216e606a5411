/*
 * Keeps the lengths twice: as they are, and as a binary indexed tree of block sums. Inserting and
 * erasing edit the plain lengths and rebuild the tree, while Set passes only the difference up
 * through the blocks that hold the index.
 */
#include "engine/ui/list/PrefixSums.h"

#include <bit>
#include <utility>

namespace Quenvar {

void PrefixSums::Assign(std::vector<double> lengths) {
    values = std::move(lengths);
    Rebuild();
}

void PrefixSums::Rebuild() {
    tree.assign(values.size() + 1, 0.0);
    for (std::size_t i = 1; i <= values.size(); ++i) {
        // Lower entries have already passed their sums up, so entry i is complete here and one
        // sweep is enough; i & -i is the lowest set bit, so 6 adds to 8.
        tree[i] += values[i - 1];
        std::size_t parent = i + (i & -i);
        if (parent <= values.size()) tree[parent] += tree[i];
    }
}

void PrefixSums::Set(std::size_t index, double length) {
    double delta = length - values[index];
    if (delta == 0) return;
    values[index] = length;
    for (std::size_t i = index + 1; i < tree.size(); i += i & -i) tree[i] += delta;
}

void PrefixSums::Insert(std::size_t index, std::size_t count, double length) {
    values.insert(values.begin() + std::ptrdiff_t(index), count, length);
    Rebuild();
}

void PrefixSums::Erase(std::size_t index, std::size_t count) {
    values.erase(values.begin() + std::ptrdiff_t(index), values.begin() + std::ptrdiff_t(index + count));
    Rebuild();
}

double PrefixSums::Prefix(std::size_t count) const {
    double sum = 0;
    // Clearing the lowest bit steps back over whole blocks: a count of 7 adds tree[7], tree[6] and
    // tree[4].
    for (std::size_t i = count; i > 0; i -= i & -i) sum += tree[i];
    return sum;
}

std::size_t PrefixSums::CountWithin(double distance, bool strict) const {
    // Down the tree from its largest power of two, taking each block whose sum still fits.
    std::size_t position = 0;
    double sum = 0;
    for (std::size_t step = std::bit_floor(values.size()); step > 0; step >>= 1) {
        std::size_t next = position + step;
        if (next >= tree.size()) continue;
        double reached = sum + tree[next];
        // For lengths 10, 20, 30 and distance 30, the answer is 2; with `strict`, the block
        // reaching exactly 30 is refused and the answer is 1.
        if (strict ? reached < distance : reached <= distance) {
            position = next;
            sum = reached;
        }
    }
    return position;
}

}  // namespace Quenvar
