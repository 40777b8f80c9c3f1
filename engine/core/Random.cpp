/*
 * Draws its numbers from one shared generator, created with an entropy seed on first use;
 * reseeding restarts its sequence.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

} // namespace

void seedRandom(std::uint32_t seed) { generator().seed(seed); }

void seedRandomFromEntropy() { generator().seed(std::random_device{}()); }

int randomRange(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the - 1: (0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(generator());
}

float randomRange(float from, float to) {
    if (to <= from) return from;
    return std::uniform_real_distribution<float>(from, to)(generator());
}

} // namespace engine
