#pragma once

namespace talune {

// The chance of the mini-games: attack delays, the turn of a sword cut, the turn of a shot
// mark. One generator for the program, seeded from the device's entropy at first use.

// A whole number from `minInclusive` up to `maxExclusive` - 1; `minInclusive` when the range
// is empty (a maximum not above the minimum).
int randomRange(int minInclusive, int maxExclusive);

// A number from `from` to `to`.
float randomRange(float from, float to);

} // namespace talune
