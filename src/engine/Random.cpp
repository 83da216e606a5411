/*
 * Draws whole numbers from one shared generator, seeded by the system's random device until `Seed`
 * sets another.
 */
#include "engine/Random.h"

#include <random>

namespace Quenvar::Random {
namespace {

std::mt19937_64 generator{std::random_device{}()};

}  // namespace

void Seed(std::uint64_t seed) {
    generator.seed(seed);
}

int Range(int min, int end) {
    // The distribution includes both its bounds, hence `end - 1`.
    return end <= min ? min : std::uniform_int_distribution(min, end - 1)(generator);
}

}  // namespace Quenvar::Random
