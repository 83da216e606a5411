#pragma once

#include <atomic>
#include <bit>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace Quenvar {

/// A fixed-size queue between exactly one producing and one consuming thread. Neither side ever waits or
/// allocates: a full queue refuses the push, and an empty one has nothing to peek. The mixer uses it where
/// the mix callback is on one end.
template <class T>
class SpscQueue {
    static_assert(std::is_trivially_copyable_v<T>, "items are copied between threads without locks");

public:
    /// Room for at least `capacity` items.
    explicit SpscQueue(std::size_t capacity) : items(std::bit_ceil(capacity)), mask(items.size() - 1) {}

    // Producer side.
    bool Push(const T& item) {
        std::size_t tail = this->tail.load(std::memory_order_relaxed);
        if (tail - head.load(std::memory_order_acquire) == items.size()) return false;
        items[tail & mask] = item;
        this->tail.store(tail + 1, std::memory_order_release);
        return true;
    }
    std::size_t Free() const {
        return items.size() - (tail.load(std::memory_order_relaxed) - head.load(std::memory_order_acquire));
    }

    // Consumer side.
    /// The item `ahead` places behind the front, or null when there are not that many.
    const T* Peek(std::size_t ahead = 0) const {
        std::size_t head = this->head.load(std::memory_order_relaxed);
        if (tail.load(std::memory_order_acquire) - head <= ahead) return nullptr;
        return &items[(head + ahead) & mask];
    }
    void Pop() { head.store(head.load(std::memory_order_relaxed) + 1, std::memory_order_release); }

private:
    std::vector<T> items;
    std::size_t mask;
    // Apart, so that the two threads do not fight over one cache line.
    alignas(64) std::atomic<std::size_t> head{0};
    alignas(64) std::atomic<std::size_t> tail{0};
};

}  // namespace Quenvar
