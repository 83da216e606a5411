#include <malloc.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>
#include <string>

#include "driver/Driver.h"

// The address sanitizer checks that each block is freed the way it was allocated, which an operator new
// of our own would hide from it; there the heap goes uncounted.
#if defined(__SANITIZE_ADDRESS__)
#define QUENVAR_COUNT_HEAP 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUENVAR_COUNT_HEAP 0
#endif
#endif
#ifndef QUENVAR_COUNT_HEAP
#define QUENVAR_COUNT_HEAP 1
#endif

namespace {

/// The bytes held through operator new, for `footprint`: the game's own heap. Malloc's own figures
/// would also hold what the C libraries allocate, the GL driver's texture copies above all, and miss the
/// large blocks that malloc maps apart. Over-aligned allocations go uncounted.
constinit std::atomic<std::int64_t> heapInUse{0};

}  // namespace

#if QUENVAR_COUNT_HEAP
void* operator new(std::size_t size) {
    for (;;) {
        if (void* block = std::malloc(size ? size : 1)) {
            heapInUse.fetch_add(std::int64_t(malloc_usable_size(block)), std::memory_order_relaxed);
            return block;
        }
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

// The array, sized and nothrow forms of the standard library come through these two.
void operator delete(void* block) noexcept {
    if (!block) return;
    heapInUse.fetch_sub(std::int64_t(malloc_usable_size(block)), std::memory_order_relaxed);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}
#endif

/// The whole game on the headless host, one command a line on standard input, one JSON answer a line on
/// standard output. At the end of input it quits as a player would; it exits with 1 if any command failed.
int main() {
    if (QUENVAR_COUNT_HEAP) Quenvar::Driver::CountHeapWith(&heapInUse);
    int status = 0;
    try {
        Quenvar::Driver driver;
        for (std::string line; std::getline(std::cin, line);) {
            if (line.empty()) continue;
            std::cout << driver.Run(line).dump() << std::endl;
        }
        status = driver.AnyFailed() ? 1 : 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "drive: %s\n", error.what());
        return 1;
    }
    return status;
}
