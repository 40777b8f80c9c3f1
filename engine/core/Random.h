#pragma once
#include <cstdint>

namespace engine {

// The game's chance: one generator for the program. A window run seeds it from the
// device's entropy; a headless run seeds it with a fixed number, so a scripted run plays
// the same every time (both can be given a seed of their own).
void seedRandom(std::uint32_t seed);
void seedRandomFromEntropy();

// A whole number from `minInclusive` up to `maxExclusive` - 1; `minInclusive` when the range
// is empty (a maximum not above the minimum).
int randomRange(int minInclusive, int maxExclusive);

// A number from `from` to `to`; `from` when the range is empty.
float randomRange(float from, float to);

} // namespace engine
