#pragma once

#include <cstddef>
#include <vector>

namespace Quenvar {

/// Running totals over a sequence of non-negative lengths, for placing rows: where the row at an index
/// starts, and which row covers a distance. Changing one length and both kinds of question cost a
/// logarithm of the count (a binary indexed tree); inserting or removing lengths rebuilds it in linear
/// time, without asking anyone for the lengths again.
class PrefixSums {
public:
    std::size_t Count() const { return values.size(); }
    double Value(std::size_t index) const { return values[index]; }

    /// Replaces everything with `lengths`.
    void Assign(std::vector<double> lengths);
    void Set(std::size_t index, double length);
    void Insert(std::size_t index, std::size_t count, double length);
    void Erase(std::size_t index, std::size_t count);
    void Clear() { Assign({}); }

    /// The sum of the first `count` lengths: where the element at `count` starts.
    double Prefix(std::size_t count) const;
    double Total() const { return Prefix(values.size()); }
    /// The largest count whose prefix is at most `distance` (or below it, with `strict`): the number of
    /// elements that start no further than `distance`, less one, is the element that covers it.
    std::size_t CountWithin(double distance, bool strict = false) const;

private:
    void Rebuild();

    std::vector<double> values;
    /// tree[i] holds the sum of the values (i - lowbit(i), i], one-based.
    std::vector<double> tree;
};

}  // namespace Quenvar
