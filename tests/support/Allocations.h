#pragma once

#include <cstddef>

namespace Quenvar {

/// Counts the allocations that this thread makes between its construction and `Count()`, through a
/// replaced global operator new. For checks that a path allocates nothing.
class AllocationCounter {
public:
    AllocationCounter();
    std::size_t Count() const;

private:
    std::size_t start;
};

}  // namespace Quenvar
