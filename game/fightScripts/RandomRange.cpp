/*
 * Draws whole and fractional random numbers, both from one shared generator.
 */
#include "game/fightScripts/RandomRange.h"

#include <random>

namespace talune {
namespace {

std::mt19937& generator() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

} // namespace

int randomRange(int minInclusive, int maxExclusive) {
    // The distribution needs its lower bound no higher than its upper: for 5 and 5 it would get 5
    // and 4.
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(generator());
}

float randomRange(float from, float to) {
    if (to <= from) return from;
    return std::uniform_real_distribution<float>(from, to)(generator());
}

} // namespace talune
