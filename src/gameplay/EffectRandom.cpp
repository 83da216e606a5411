#include "gameplay/EffectRandom.h"

#include <cstdint>

namespace Quenvar::Music::EffectRandom {
namespace {

std::uint64_t state = 0x9E3779B97F4A7C15ull;

}  // namespace

int Range(int min, int end) {
    if (end <= min) return min;
    // xorshift64*: plenty for which note an effect shows.
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    std::uint64_t value = state * 0x2545F4914F6CDD1Dull;
    return min + int((value >> 33) % std::uint64_t(end - min));
}

}  // namespace Quenvar::Music::EffectRandom
